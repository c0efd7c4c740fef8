/*
 * Runs the viewer from the command line. Only the first option is looked at, and help, version or
 * a wrong option ends the program before any window is made. Otherwise the remaining arguments are
 * opened as files and the viewer runs; an exception that gets this far is printed and gives a
 * failure status.
 */
#include "viewer.h"

#include <getopt.h>
#include <iostream>

namespace {

constexpr int EXIT_USAGE = 2;
constexpr char USAGE[] = R"(Usage: quorvane-host [FILE.pdf ...]
Shows PDF files and lays spot colours over their artwork.

  -h, --help     show this text
      --version  show the version
)";

/// The exit status when the options are all there is to do.
std::optional<int> handleOptions(int argc, char** argv)
{
    const option options[] = {{"help", no_argument, nullptr, 'h'}, {"version", no_argument, nullptr, 'V'}, {}};
    switch (getopt_long(argc, argv, "h", options, nullptr)) {
    case -1:
        return std::nullopt;
    case 'h':
        std::cout << USAGE;
        return EXIT_SUCCESS;
    case 'V':
        std::cout << "quorvane-host " << QUORVANE_VERSION << '\n';
        return EXIT_SUCCESS;
    default:
        std::cerr << USAGE;
        return EXIT_USAGE;
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (const std::optional<int> status = handleOptions(argc, argv))
        return *status;
    try {
        host::ui::Viewer viewer;
        // getopt_long() has left optind at the first argument that is no option.
        host::ui::openFiles(viewer.application(), {argv + optind, argv + argc});
        viewer.run();
        return EXIT_SUCCESS;
    } catch (...) {
        std::cerr << "quorvane-host: " << host::currentErrorText() << '\n';
        return EXIT_FAILURE;
    }
}
