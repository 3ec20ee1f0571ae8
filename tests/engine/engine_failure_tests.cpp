/*
 * Runs the built engine against faulty inputs and parameter files, one parametrized case each.
 * Each case checks that the engine exits non-zero and appends exactly one "[Error] " line after
 * the log header the fixture wrote. That line must contain an expected fragment, and no result or
 * temporary file may be left in the program directory. A separate test checks that the log is
 * created when it is absent.
 */
#include "engine_fixture.h"

namespace {

struct FailureCase {
    const char* name;
    const char* input;     // sequence file C:\DATA\x.seq; nullptr: none
    const char* params;    // inp.par; nullptr: none
    const char* argument;  // the input path given
    const char* says;      // a part of the error line
};

// Makes gtest print only the case name in failure messages, instead of the struct's bytes.
void PrintTo(const FailureCase& c, std::ostream* os)
{
    *os << c.name;
}

class EngineFailures : public EngineTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(EngineFailures, appendOneErrorLineAndLeaveNoResultFile)
{
    const FailureCase& c = GetParam();
    // With input null, no x.seq exists, which gives the "File not found" case.
    if (c.input)
        tree.write(QStringLiteral("c/DATA/x.seq"), c.input);
    // With params null, the inp.par that SetUp wrote is removed, which gives the
    // missing-parameter-file case.
    if (c.params)
        tree.write(QStringLiteral("c/TOLVEX/inp.par"), c.params);
    else
        QFile::remove(tree.host(QStringLiteral("c/TOLVEX/inp.par")));
    // The folder is made for every case; only inputIsAFolder names it.
    tree.mkdir(QStringLiteral("c/DATA/folder.seq"));

    // The engine takes the input path, an ID and a description.
    const int code = Run({QString::fromUtf8(c.argument), QStringLiteral("ID"), QStringLiteral("DE")});
    EXPECT_GT(code, 0) << "exit code " << code;
    const QByteArray log = tree.read(QStringLiteral("c/TOLVEX/Error.log"));
    ASSERT_TRUE(log.startsWith(LogHeader)) << log.constData();
    // Everything after the header is what the run added; a run that rewrote the header fails the
    // earlier assertion.
    const QByteArray added = log.mid(qstrlen(LogHeader));
    EXPECT_TRUE(added.startsWith("[Error] ")) << added.constData();
    EXPECT_TRUE(added.endsWith("\r\n"));
    // Exactly one CRLF means exactly one added line.
    EXPECT_EQ(added.count("\r\n"), 1) << added.constData();
    EXPECT_TRUE(added.contains(c.says)) << added.constData();
    // LeftFiles leaves out the engine, inp.par and Error.log, so any name left here is output of
    // the failed run.
    EXPECT_EQ(LeftFiles(), QStringList()) << "result or temporary files left";
}

// The same text as the fixture's inp.par, written again so that each case can replace or drop it.
const char* const Params = "min_sequences = 2\r\ndelay_ms = 0\r\n";
// Two sequences, each closed by the digit 1, which meets min_sequences = 2.
const char* const Good = "ACGT1\r\nACGT1\r\n";

// Examples: fewerThanTheMinimum gives one sequence against a minimum of 2, and
// unclosedLastSequence's second sequence lacks its closing digit.
const FailureCase failureCases[] = {
    {"missingInput", nullptr, Params, "C:\\DATA\\x.seq", "File not found"},
    {"inputIsAFolder", nullptr, Params, "C:\\DATA\\folder.seq", "C:\\DATA\\folder.seq"},
    {"noInputGiven", Good, Params, "", "No input file"},
    {"unequalLengths", "ACGT1\r\nACGTA1\r\nACGT1\r\n", Params, "C:\\DATA\\x.seq", "unequal length"},
    {"noSequence", "; only a comment\r\n\r\n", Params, "C:\\DATA\\x.seq", "No sequence"},
    {"fewerThanTheMinimum", "ACGT1\r\n", Params, "C:\\DATA\\x.seq", "at least 2"},
    {"otherCharacter", "ACGT1\r\nACNT1\r\n", Params, "C:\\DATA\\x.seq", "line 2"},
    {"closingDigitInside", "AC1GT1\r\nACGT1\r\n", Params, "C:\\DATA\\x.seq", "line 1"},
    {"unclosedLastSequence", "ACGT1\r\nACGT\r\n", Params, "C:\\DATA\\x.seq", "no closing"},
    {"missingParameterFile", Good, nullptr, "C:\\DATA\\x.seq", "inp.par"},
    {"unknownParameter", Good, "dealy_ms = 5\r\n", "C:\\DATA\\x.seq", "dealy_ms"},
    {"badParameterValue", Good, "delay_ms = soon\r\n", "C:\\DATA\\x.seq", "soon"},
    {"parameterLineWithoutValue", Good, "delay_ms\r\n", "C:\\DATA\\x.seq", "delay_ms"},
};

// The case's name becomes the test-name suffix, e.g. ".../missingInput".
INSTANTIATE_TEST_SUITE_P(Inputs, EngineFailures, ::testing::ValuesIn(failureCases),
                         [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

// Without an existing log, the engine creates one that holds only its single error line and no
// header.
TEST_F(EngineTest, errorLogIsMadeWhenMissing)
{
    QFile::remove(tree.host(QStringLiteral("c/TOLVEX/Error.log")));
    EXPECT_GT(Run({QStringLiteral("C:\\DATA\\none.seq")}), 0);
    const QByteArray log = tree.read(QStringLiteral("c/TOLVEX/Error.log"));
    EXPECT_TRUE(log.startsWith("[Error] ")) << log.constData();
    EXPECT_EQ(log.count("\r\n"), 1);
}

}  // namespace
