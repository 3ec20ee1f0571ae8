// The cost of one scan of the process table as an ordinary user (as root: nobody), without and
// with five processes alive whose environment that user cannot read. Prints the figures; exits 1
// when the five add more than 2 ms to a scan.
//   tolvex_process_scan_bench [scans (200)]
#include "platform/linux/ProcessTable.h"
#include "tests/support/NonDumpableProcesses.h"
#include "tests/support/OrdinaryUser.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kHeld = 5;

// The median of scans scans, in milliseconds.
double MedianScan(int scans)
{
    std::vector<double> ms;
    for (int i = 0; i < scans; ++i) {
        QElapsedTimer timer;
        timer.start();
        ProcessTable::ConsoleProcesses();
        ms.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

}  // namespace

int main(int argc, char** argv)
{
    const int scans = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
    const OrdinaryUserVerdict verdict = AsOrdinaryUser([scans]() -> std::string {
        MedianScan(5);  // warm the caches
        const double without = MedianScan(scans);
        const NonDumpableProcesses held(kHeld);
        if (static_cast<int>(held.pids().size()) != kHeld)
            return "could not start the non-dumpable processes";
        const double with = MedianScan(scans);
        std::printf("user:       uid %d, median of %d scans\n", static_cast<int>(::getuid()), scans);
        std::printf("without:    %.3f ms a scan\n", without);
        std::printf("with %d:     %.3f ms a scan (%d processes whose environment cannot be read)\n", kHeld, with, kHeld);
        std::printf("difference: %.3f ms (goal: within 2 ms)\n", with - without);
        std::fflush(stdout);
        return with - without > 2.0 ? "the five add more than 2 ms to a scan" : "";
    }, std::chrono::minutes(10));
    if (!verdict.failure.empty()) {
        std::fprintf(stderr, "tolvex_process_scan_bench: %s\n", verdict.failure.c_str());
        return 1;
    }
    return 0;
}
