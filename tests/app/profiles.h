#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/storage/files.h"

/// The files of a profile by their paths inside it, without the log.
using ProfileContent = std::map<std::string, Bytes>;

ProfileContent ReadProfile(const FilePath& folder);
void WriteProfile(const ProfileContent& content, const FilePath& folder);

/// Runs a shell command, and fails with its output unless it exits with 0.
testing::AssertionResult Succeeds(const std::string& command);

/// Starts the app in a process of its own on a copy of the content, and plays steps there.
testing::AssertionResult PlaysOn(const ProfileContent& content, std::string_view steps, const FilePath& scratch);
