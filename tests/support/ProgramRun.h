#pragma once

// Runs the blazeline program built beside the tests, headless, in a folder of its own inside
// the test program's scratch folder, and keeps its exit status and output.
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "support/ScratchFolder.h"

struct ProgramRun {
  int status = -1;  // the exit status, or -1 when the program was killed
  std::string out;
  std::string err;
  std::filesystem::path folder;  // the run's own folder; its data folder is folder/data
};

inline std::filesystem::path programFolder(const std::string& label) {
  return blz::test::ScratchFolder::forProgram() / ("program-" + label);
}

// `arguments` follow "--headless --data-dir FOLDER/data" unless `dataDir` names another.
inline ProgramRun runProgramAt(const std::filesystem::path& program, const std::string& label,
                               const std::string& arguments, const std::string& dataDir = "") {
  ProgramRun run;
  run.folder = programFolder(label);
  std::filesystem::remove_all(run.folder);
  std::filesystem::create_directories(run.folder);
  const std::string command = program.string() + " --headless --data-dir " +
                              (dataDir.empty() ? (run.folder / "data").string() : dataDir) + " " +
                              arguments + " >" + (run.folder / "stdout.txt").string() + " 2>" +
                              (run.folder / "stderr.txt").string();
  const int status = std::system(command.c_str());
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream out(run.folder / "stdout.txt");
  run.out.assign(std::istreambuf_iterator<char>(out), {});
  std::ifstream err(run.folder / "stderr.txt");
  run.err.assign(std::istreambuf_iterator<char>(err), {});
  return run;
}

// The program built beside the tests.
inline ProgramRun runProgram(const std::string& label, const std::string& arguments,
                             const std::string& dataDir = "") {
  return runProgramAt(std::filesystem::path(BLZ_BINARY_DIR) / "blazeline", label, arguments,
                      dataDir);
}
