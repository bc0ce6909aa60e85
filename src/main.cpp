/*
 * Parses the command line and runs the application, returning its result; rejected arguments print
 * the usage to stderr and return 2, while help returns 0.
 */
#include <iostream>
#include <stdexcept>

#include "app/Application.h"

int main(int argc, char** argv) {
  blz::Options options;
  try {
    options = blz::Options::parse(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const std::invalid_argument& e) {
    std::cerr << "blazeline: " << e.what() << "\n" << blz::Options::usage();
    return 2;
  }
  if (options.help) {
    std::cout << blz::Options::usage();
    return 0;
  }
  blz::Application application(std::move(options));
  return application.run();
}
