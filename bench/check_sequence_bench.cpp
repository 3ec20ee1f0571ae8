// Times the sequence check on a file, or writes a generated sequence file of a given size.
//   tolvex_check_bench generate <host file> <MiB>
//   tolvex_check_bench check <drive tree root> <Windows path> <runs>
#include "frontend/CheckSequenceFile.h"
#include "platform/linux/LinuxFiles.h"

#include <QElapsedTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Sequence lines of varying length, now and then a comment or a line that does not count.
int Generate(const char* path, long long mebibytes)
{
    std::FILE* out = std::fopen(path, "wb");
    if (!out)
        return 1;
    const long long target = mebibytes * 1024 * 1024;
    const char bases[] = "ACGTacgt";
    std::string block;
    unsigned seed = 12345;
    for (int n = 0; block.size() < (1u << 20); ++n) {
        if (n % 50 == 0) {
            block += ";sequence group\r\n";
            continue;
        }
        seed = seed * 1103515245u + 12345u;
        const int length = 40 + int((seed >> 16) % 80);
        for (int i = 0; i < length; ++i) {
            seed = seed * 1103515245u + 12345u;
            block += bases[(seed >> 16) % 8];
        }
        block += (n % 7 == 0) ? "N\r\n" : (n % 2 ? "1\r\n" : "2\r\n");
    }
    long long written = 0;
    while (written < target) {
        const size_t piece = size_t(std::min<long long>(target - written, (long long)block.size()));
        if (std::fwrite(block.data(), 1, piece, out) != piece) {
            std::fclose(out);
            return 1;
        }
        written += (long long)piece;
    }
    return std::fclose(out) == 0 ? 0 : 1;
}

int Check(const char* root, const char* path, int runs)
{
    LinuxFiles files(QString::fromLocal8Bit(root));
    double best = 1e30;
    bool accepted = false;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        accepted = CheckSequenceFile(files, QString::fromLocal8Bit(path));
        best = std::min(best, double(timer.nsecsElapsed()) / 1e9);
    }
    std::printf("%.4f %s\n", best, accepted ? "accepted" : "refused");
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && std::strcmp(argv[1], "generate") == 0)
        return Generate(argv[2], std::atoll(argv[3]));
    if (argc == 5 && std::strcmp(argv[1], "check") == 0)
        return Check(argv[2], argv[3], std::atoi(argv[4]));
    std::fprintf(stderr, "usage: %s generate <file> <MiB> | check <drive root> <Windows path> <runs>\n", argv[0]);
    return 2;
}
