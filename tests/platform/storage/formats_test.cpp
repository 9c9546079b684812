/*
 * Checks the storage formats in three ways: by writing and reading back, by comparing with known
 * bytes, and by feeding them input that is malformed, cut short or altered. Readers answer with a
 * result that tests false when they refuse, so a test dereferences it only where success is
 * expected. No engine is started; each test builds its own data, and the last one starts processes
 * and threads itself.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <thread>

#include "platform/storage/ciphers.h"
#include "platform/storage/message_pack.h"
#include "platform/storage/package.h"
#include "platform/storage/xml.h"

namespace {

using testing::ElementsAre;

TEST(Xml, WhatIsWrittenReadsBack) {
  XmlElement root{"Save"};
  // Add gives the new element and Set the element it was called on, which allows the chain. The
  // second Set of Id replaces the first value.
  root.Add("Unit", "a < b & 城").Set("Id", "first").Set("Id", "\"x\"\ny");
  root.Add("Group").Add("Unit");
  EXPECT_THAT(root.ToDocument(), testing::StartsWith("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Save>\n  <Unit "));

  const XmlElement read = *XmlElement::Parse(root.ToDocument());
  EXPECT_EQ(read.ChildText("Unit"), "a < b & 城");
  // A bare line break in an attribute is read as a space by the rules of XML, so it survives only
  // if it was written as a character reference.
  EXPECT_EQ(read.Child("Unit")->Attribute("Id"), "\"x\"\ny");
  EXPECT_EQ(read.Children("Unit").size(), 1u);
  // Children looks one level down and finds the first Unit; FindAll also finds the one inside
  // Group.
  EXPECT_EQ(read.FindAll("Unit").size(), 2u);
}

TEST(Xml, RefusesWhatIsMalformed) {
  std::string deep;
  for (const char* tag : {"<a>", "</a>"}) {
    // Opens 100,000 elements and closes them all again. The text is well-formed and is refused for
    // its depth alone, which would use up the stack of a parser that calls itself for each level.
    for (int level = 0; level < 100'000; ++level) deep += tag;
  }
  for (const std::string& text : std::vector<std::string>{"", "text", "<a>", "<a></b>", "<a/><a/>", deep}) {
    EXPECT_FALSE(XmlElement::Parse(text)) << text.substr(0, 20);
  }
}

TEST(MessagePack, IntegersAreSignedAndTextsRaw) {
  // The values stand at the edges of the sizes. 128 no longer fits a signed byte and takes two,
  // where an unsigned form would need one; 2^31 is one more than a signed 32-bit number holds and
  // takes eight.
  const std::pair<std::int64_t, const char*> cases[] = {{127, "7f"},
                                                        {128, "d10080"},
                                                        {-32, "e0"},
                                                        {-33, "d0df"},
                                                        {-129, "d1ff7f"},
                                                        {5'000'000, "d2004c4b40"},
                                                        {1LL << 31, "d30000000080000000"}};
  for (const auto& [value, hex] : cases) {
    const Bytes written = MessagePackWriter().Integer(value).Written();
    EXPECT_EQ(Ciphers::ToHex(written), hex);
    EXPECT_EQ(ReadMessagePack(written)->AsInt64(), value);
  }
  EXPECT_EQ(Ciphers::ToHex(MessagePackWriter().Float(1).Written()), "ca3f800000");
  // 32 characters are one too many for the shortest form, so a two-byte length, 0020, follows the
  // marker.
  EXPECT_THAT(Ciphers::ToHex(MessagePackWriter().Text(std::string(32, 'a')).Written()),
              testing::StartsWith("da002061"));
}

TEST(MessagePack, RefusesLengthsThatTheDataDoesNotBearOut) {
  const Bytes cases[] = {{},
                         {0xdd, 0xff, 0xff, 0xff, 0xff, 0x01},
                         {0xdf, 0xff, 0xff, 0xff, 0xff},
                         {0xdb, 0xff, 0xff, 0xff, 0xff, 'a'},
                         {0x01, 0x02},
                         {0xc1},
                         Bytes(100'000, 0x91)};
  // A claimed length has to be held against the bytes that are there before memory is set aside
  // for it.
  for (const Bytes& data : cases) EXPECT_FALSE(ReadMessagePack(data)) << data.size();
}

TEST(Ciphers, MatchTheStandards) {
  EXPECT_EQ(Ciphers::ToHex(Ciphers::Md5(AsBytes("abc"))), "900150983cd24fb0d6963f7d28e17f72");

  const Bytes zeros(16);
  const Bytes enciphered = Ciphers::EncryptAesEcb(zeros, zeros);
  // Sixteen bytes become thirty-two: the padding adds a whole block when the last one is already
  // full.
  EXPECT_EQ(Ciphers::ToHex(enciphered), "66e94bd4ef8a2c3b884cfa59ca342b2e0143db63ee66b0cdff9f69917680151e");
  EXPECT_EQ(*Ciphers::DecryptAesEcb(enciphered, zeros), zeros);
  // The wrong key shows itself by padding that does not come out right.
  EXPECT_FALSE(Ciphers::DecryptAesEcb(enciphered, Bytes(16, 1)));

  for (const auto& [plain, text] : {std::pair("", ""), {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}}) {
    EXPECT_EQ(Ciphers::ToBase64(AsBytes(plain)), text);
    EXPECT_EQ(*Ciphers::FromBase64(text), ToBytes(plain));
  }
  // Refused are missing or misplaced padding, data after the padding, and characters outside the
  // standard alphabet.
  for (const char* text : {"Zg", "Z===", "=", "Zg==Zg==", "Zm9v-", "Zm9*"})
    EXPECT_FALSE(Ciphers::FromBase64(text)) << text;
}

TEST(Ciphers, ASealBreaksOnAnyChange) {
  const Bytes key = Ciphers::SecureRandom(Ciphers::kSealKeySize);
  const Bytes sealed = Ciphers::Seal(AsBytes("token"), key);
  EXPECT_EQ(*Ciphers::Unseal(sealed, key), ToBytes("token"));
  // The same text under the same key gives other bytes each time, so two seals cannot be compared
  // to see whether their contents are equal.
  EXPECT_NE(Ciphers::Seal(AsBytes("token"), key), sealed);
  EXPECT_FALSE(Ciphers::Unseal(sealed, Ciphers::SecureRandom(Ciphers::kSealKeySize)));
  for (size_t index = 0; index < sealed.size(); ++index) {
    Bytes changed = sealed;
    changed[index] ^= 1;
    // Each round tries two things: one bit changed at this index, and the seal cut off before it,
    // from zero bytes up to all but the last.
    EXPECT_FALSE(Ciphers::Unseal(changed, key) || Ciphers::Unseal(std::span(sealed).first(index), key)) << index;
  }
}

TEST(Package, KeepsItsOrderAndNeverGivesDamagedBytes) {
  const Bytes scene(1000, 's');
  const Package::Entries entries = {{"Z/First.scene", scene}, {"a.png", ToBytes("pixels")}, {"empty.txt", {}}};
  const Bytes archive = *Package::Encode(entries);
  const auto package = *Package::FromBytes(archive);
  // Paths come back in lower case but in the order given; sorting would have put a.png first.
  EXPECT_THAT(package->Paths(), ElementsAre("z/first.scene", "a.png", "empty.txt"));
  EXPECT_EQ(package->Read("z/first.scene"), scene);
  EXPECT_EQ(package->Read("empty.txt"), Bytes());
  EXPECT_FALSE(package->Read("missing"));
  EXPECT_FALSE(Package::Open("/no/such/file"));

  for (size_t index = 0; index < archive.size(); ++index) {
    EXPECT_FALSE(Package::FromBytes({archive.begin(), archive.begin() + index})) << index;
    Bytes damaged = archive;
    damaged[index] ^= 0xff;
    if (const auto opened = Package::FromBytes(damaged)) {
      // Damage need not keep the package from opening. Then Read may refuse, which value_or turns
      // into the expected bytes, or give the right bytes, but never others.
      EXPECT_EQ((*opened)->Read("z/first.scene").value_or(scene), scene) << index;
      EXPECT_EQ(AsText((*opened)->Read("a.png").value_or(ToBytes("pixels"))), "pixels") << index;
    }
  }
}

// The tools make their packages on many threads from the start. Each test runs in a process of its own, and each child
// here makes its first packages on eight threads at once.
TEST(Package, IsMadeOnManyThreadsFromTheFirst) {
  // What is set up on first use is set up once per process, so each further try needs a fresh
  // child.
  for (int round = 0; round < 200; ++round) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      std::atomic<bool> go = false;
      std::atomic<int> failed = 0;
      {
        // The end of this block joins the threads, so failed is final when it is read below.
        std::vector<std::jthread> threads;
        for (int thread = 0; thread < 8; ++thread) {
          threads.emplace_back([&] {
            while (!go) std::this_thread::yield();
            if (!Package::Encode({{"a.txt", ToBytes("a")}})) ++failed;
          });
        }
        go = true;
      }
      _exit(failed);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // A child that crashed did not exit by itself and fails here as well, not only one that
    // counted failures.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "round " << round;
  }
}

}  // namespace
