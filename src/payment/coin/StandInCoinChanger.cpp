// A stand-in for the coin changer library, for tills without the device and
// for the tests. CoinOut pays nothing out and answers from the list in the
// environment variable TAV_COIN_ANSWERS ("-3,-3,0": one answer per call, the
// last one repeated; 0 when unset); a changed list starts again from its
// first answer. When TAV_COIN_LOG names a file, every amount asked for is
// appended to it, one a line.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

int callCount = 0;
char lastAnswers[256] = "";

int32_t answerFor(int call)
{
    const char *answers = std::getenv("TAV_COIN_ANSWERS");
    if (!answers || !*answers)
        return 0;
    const char *p = answers;
    int32_t value = 0;
    for (int i = 0; i <= call; ++i) {
        char *end = nullptr;
        value = int32_t(std::strtol(p, &end, 10));
        if (!end || *end != ',')
            break;
        p = end + 1;
    }
    return value;
}

}

extern "C" __attribute__((visibility("default"))) int32_t CoinOut(int32_t amount)
{
    if (const char *log = std::getenv("TAV_COIN_LOG")) {
        if (FILE *f = std::fopen(log, "a")) {
            std::fprintf(f, "%d\n", int(amount));
            std::fclose(f);
        }
    }
    const char *answers = std::getenv("TAV_COIN_ANSWERS");
    if (std::strncmp(answers ? answers : "", lastAnswers, sizeof lastAnswers - 1) != 0) {
        std::snprintf(lastAnswers, sizeof lastAnswers, "%s", answers ? answers : "");
        callCount = 0;
    }
    return answerFor(callCount++);
}
