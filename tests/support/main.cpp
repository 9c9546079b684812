#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

// One process runs one app, so every test needs a process of its own. ctest sees to that; when a test program is
// started by hand, it starts itself again for each test that the filter selects.

namespace {

std::vector<std::string> ListTests(const std::string& filter) {
  setenv("GTEST_FILTER", filter.c_str(), 1);
  const std::string command = "/proc/" + std::to_string(getpid()) + "/exe --gtest_list_tests";
  FILE* listing = popen(command.c_str(), "r");
  std::vector<std::string> tests;
  std::string suite;
  for (char line[4096]; listing && fgets(line, sizeof line, listing);) {
    std::string word;
    std::istringstream(line) >> word;
    if (line[0] == ' ') {
      tests.push_back(suite + word);
    } else {
      suite = word;
    }
  }
  if (listing) pclose(listing);
  return tests;
}

bool PassesAlone(char* program, const std::string& test) {
  std::string filter = "--gtest_filter=" + test;
  std::string brief = "--gtest_brief=1";
  char* arguments[] = {program, filter.data(), brief.data(), nullptr};
  pid_t child = 0;
  int status = 0;
  return posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, arguments, environ) == 0 &&
         waitpid(child, &status, 0) == child && status == 0;
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  const std::string filter = GTEST_FLAG_GET(filter);
  if (GTEST_FLAG_GET(list_tests) || filter.find_first_of("*?:") == std::string::npos) return RUN_ALL_TESTS();

  const std::vector<std::string> tests = ListTests(filter);
  std::vector<std::string> failed;
  for (const std::string& test : tests) {
    if (!PassesAlone(argv[0], test)) failed.push_back(test);
  }
  for (const std::string& test : failed) std::printf("FAILED %s\n", test.c_str());
  std::printf("%zu passed, %zu failed\n", tests.size() - failed.size(), failed.size());
  return failed.empty() ? 0 : 1;
}
