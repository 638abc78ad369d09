/*
 * Checks that ParseUpdateDescription accepts a well-formed update description and refuses each
 * kind of bad one with an error that names the fault. It also checks that CompareUpdateVersions
 * orders dotted versions, and that the build script's output parses back to the staged files.
 * Inputs are made by taking one valid description and swapping a single field, so each refusal
 * case differs from a passing document only in the spot under test. The script test runs the real
 * shell script through QProcess and compares each described file with its staged content.
 */
#include "update/UpdateDescription.h"

#include "UpdateTestSupport.h"
#include "update/UpdateVersion.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A 64-character lower-case hex digest, used as the sha256 of every well-formed file entry; the
// parser is expected to hand hashes back in this lower-case form.
const char* const kSha = "9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08";

// A valid description, then `field` replaced by `value` (JSON text).
QByteArray DescriptionWith(const char* field, const char* value) {
    // The base document is parsed from text, then the named key is overwritten. The value is
    // parsed inside brackets because a bare scalar such as 2 or "other" is not a JSON document on
    // its own, so it is read as the first array element instead.
    QJsonObject description =
        QJsonDocument::fromJson(
            QByteArray(R"({"format": "solvane-update", "formatVersion": 1, "version": "1.2.0.0",
               "whatsNew": "Faster.", "files": [{"name": "bin/solvane", "size": 4,
               "sha256": ")") +
            kSha + R"(", "executable": true}]})")
            .object();
    // A null field leaves the base description as it is, which is how the passing case is made.
    if (field != nullptr)
        description[QString::fromLatin1(field)] =
            QJsonDocument::fromJson(QByteArray("[") + value + "]").array().at(0);
    return QJsonDocument(description).toJson();
}

// A valid description whose only file entry is `file` (JSON text).
QByteArray DescriptionWithFiles(const char* files) {
    // The argument is the whole JSON value of "files", brackets included, so it may hold several
    // entries.
    return DescriptionWith("files", files);
}

TEST(UpdateDescriptionTest, ReadsVersionWhatsNewAndFiles) {
    QString error;
    const std::optional<UpdateDescription> description =
        ParseUpdateDescription(DescriptionWith(nullptr, nullptr), error);
    ASSERT_TRUE(description) << error.toStdString();
    EXPECT_EQ(description->version, "1.2.0.0");
    EXPECT_EQ(description->whatsNew, "Faster.");
    ASSERT_EQ(description->files.size(), 1);
    EXPECT_EQ(description->files[0].name, "bin/solvane");
    EXPECT_EQ(description->files[0].size, 4);
    EXPECT_EQ(description->files[0].sha256, kSha);
    EXPECT_TRUE(description->files[0].executable);

    // Upper-case digits are the same hash; "executable" and "whatsNew" may be left out.
    const std::optional<UpdateDescription> plain =
        ParseUpdateDescription(DescriptionWithFiles(R"([{"name": "a.txt", "size": 0, "sha256": ")" +
                                                    QByteArray(kSha).toUpper() + R"("}])"),
                               error);
    ASSERT_TRUE(plain) << error.toStdString();
    // Given the hash in upper case, the parsed entry equals the lower-case kSha, so the parser
    // normalises case.
    EXPECT_EQ(plain->files[0].sha256, kSha);
    // Leaving out the "executable" key yields false.
    EXPECT_FALSE(plain->files[0].executable);
}

// One refusal case: the input bytes, and a fragment the error message must contain.
struct Refused {
    QByteArray json;
    const char* reason;
};

TEST(UpdateDescriptionTest, RefusesWhatIsNotADescriptionAndSaysWhy) {
    // Wraps one or more entry texts in brackets to form the files array.
    const auto file = [](const char* entry) {
        return DescriptionWithFiles((QByteArray("[") + entry + "]").constData());
    };
    const QByteArray sha = QByteArray("\"sha256\": \"") + kSha + "\"";
    // Builds an entry with the given name, size 4 and the valid hash, so only the name can be at
    // fault.
    const auto named = [&](const char* name) {
        return file(
            (QByteArray("{\"name\": \"") + name + "\", \"size\": 4, " + sha + "}").constData());
    };
    // "bin\\\\solvane" in C++ becomes bin\\solvane in JSON text, which decodes to a single
    // backslash in the name. The two file-and-folder cases put bin before and after bin/solvane,
    // so the clash must be found in either order. The last input is 1048577 spaces, one byte over
    // 1024*1024; since spaces alone are not JSON, expecting the size message shows that size is
    // judged first.
    const std::vector<Refused> cases = {
        {"not json", "not a JSON object"},
        {"[1, 2]", "not a JSON object"},
        {DescriptionWith("format", "\"other\""), "not of format"},
        {DescriptionWith("formatVersion", "2"), "not of format"},
        {DescriptionWith("version", "\"v1.2\""), "\"version\""},
        {DescriptionWith("version", "\"1..2\""), "\"version\""},
        {DescriptionWith("version", "\"1.2 \""), "\"version\""},
        {DescriptionWith("whatsNew", "5"), "\"whatsNew\""},
        {DescriptionWith("files", "{}"), "\"files\""},
        {file("\"bin/solvane\""), "not an object"},
        {named("../bin/solvane"), "not a relative path"},
        {named("/usr/bin/solvane"), "not a relative path"},
        {named("bin//solvane"), "not a relative path"},
        {named("bin/./solvane"), "not a relative path"},
        {named("bin\\\\solvane"), "not a relative path"},
        {named("bin/sol vane"), "not a relative path"},
        {named(""), "not a relative path"},
        {file((QByteArray("{\"name\": \"a\", \"size\": -1, ") + sha + "}").constData()), "size"},
        {file((QByteArray("{\"name\": \"a\", \"size\": 1.5, ") + sha + "}").constData()), "size"},
        {file((QByteArray("{\"name\": \"a\", \"size\": \"4\", ") + sha + "}").constData()), "size"},
        {file("{\"name\": \"a\", \"size\": 4, \"sha256\": \"9f86\"}"), "sha256"},
        {file((QByteArray("{\"name\": \"a\", \"size\": 4, \"sha256\": \"") + QByteArray(64, 'g') +
               "\"}")
                  .constData()),
         "sha256"},
        {file((QByteArray("{\"name\": \"a\", \"size\": 4, \"executable\": \"yes\", ") + sha + "}")
                  .constData()),
         "executable"},
        {file((QByteArray("{\"name\": \"a\", \"size\": 4, ") + sha + "}, {\"name\": \"a\", " +
               "\"size\": 4, " + sha + "}")
                  .constData()),
         "given twice"},
        {file((QByteArray("{\"name\": \"bin\", \"size\": 4, ") + sha +
               "}, {\"name\": \"bin/solvane\", \"size\": 4, " + sha + "}")
                  .constData()),
         "as a file and a folder"},
        {file((QByteArray("{\"name\": \"bin/solvane\", \"size\": 4, ") + sha +
               "}, {\"name\": \"bin\", \"size\": 4, " + sha + "}")
                  .constData()),
         "as a file and a folder"},
        {QByteArray(1024 * 1024 + 1, ' '), "larger than 1 MB"},
    };
    // Each case must both fail and name its reason. The input is cut to 300 bytes in the failure
    // text so that the 1 MB case stays readable.
    for (const Refused& refused : cases) {
        QString error;
        EXPECT_FALSE(ParseUpdateDescription(refused.json, error)) << refused.json.toStdString();
        EXPECT_TRUE(error.contains(QString::fromLatin1(refused.reason)))
            << error.toStdString() << " for " << refused.json.left(300).toStdString();
    }
}

TEST(UpdateVersionTest, ComparesPartByPartWithMissingPartsAsZero) {
    struct Case {
        const char* a;
        const char* b;
        int order;
    };
    const Case cases[] = {{"1.2.0.0", "1.1.0.0", 1}, {"1.1.0.0", "1.1", 0},
                          {"1.10", "1.9.9", 1},      {"2", "1.99.99.99", 1},
                          {"1.1.0.1", "1.1.1", -1},  {"0001.2", "1.2", 0}};
    for (const Case& c : cases)
        EXPECT_EQ(CompareUpdateVersions(QString::fromLatin1(c.a), QString::fromLatin1(c.b)),
                  c.order)
            << c.a << " " << c.b;
    // A malformed version gives an empty, false result instead of an order. Each string here is
    // refused, among them empty parts, signs, an inner space and a non-ASCII digit.
    for (const char* bad : {"", "1.", ".1", "1.a", "-1", "+1", "1 .2", "1.2.3.4.\u0661"})
        EXPECT_FALSE(CompareUpdateVersions(QString::fromUtf8(bad), QStringLiteral("1"))) << bad;
}

// The script that makes the description of a build, read back by the program.
TEST(UpdateDescriptionScriptTest, DescribesEveryFileOfTheBuildSoThatTheProgramReadsIt) {
    QTemporaryDir folder;
    const QString stage = folder.filePath(QStringLiteral("stage"));
    // 3000 bytes, made owner-executable below, so it is the only entry expected to carry
    // "executable": true.
    WriteFile(stage + QStringLiteral("/bin/solvane"), QByteArray(3000, 'p'));
    QFile::setPermissions(stage + QStringLiteral("/bin/solvane"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    WriteFile(stage + QStringLiteral("/share/doc/readme.txt"), "read me");
    // A zero-byte file checks that an empty file is still described, with size 0.
    WriteFile(stage + QStringLiteral("/empty"), QByteArray());
    // Quotes, a newline, a tab and a non-ASCII letter test that the script escapes the whats-new
    // text so it survives the JSON round trip unchanged.
    const QString whatsNew = QStringLiteral("Faster \"reports\".\n\tTabs, and \u00fc.\n");
    WriteFile(folder.filePath(QStringLiteral("new.txt")), whatsNew.toUtf8());

    // Runs the script with the given arguments and waits up to 60 seconds. Hands back its exit
    // code, along with the captured standard output and error.
    const auto run = [&](const QStringList& arguments, QByteArray& output, QByteArray& errors) {
        QProcess script;
        script.start(QStringLiteral(SOLVANE_SOURCE_DIR "/scripts/make-update-description.sh"),
                     arguments);
        EXPECT_TRUE(script.waitForFinished(60000));
        output = script.readAllStandardOutput();
        errors = script.readAllStandardError();
        return script.exitCode();
    };
    QByteArray output;
    QByteArray errors;
    // The arguments are the version, the staged folder and the file holding the whats-new text;
    // the description is read from standard output.
    ASSERT_EQ(run({QStringLiteral("1.2.0.0"), stage, folder.filePath(QStringLiteral("new.txt"))},
                  output, errors),
              0)
        << errors.toStdString();

    QString error;
    const std::optional<UpdateDescription> description = ParseUpdateDescription(output, error);
    ASSERT_TRUE(description) << error.toStdString();
    EXPECT_EQ(description->version, "1.2.0.0");
    EXPECT_EQ(description->whatsNew, whatsNew);
    ASSERT_EQ(description->files.size(), 3);
    // The entries are expected in sorted path order, one per staged file, each matching the size
    // and SHA-256 of what was staged.
    const QStringList names = {"bin/solvane", "empty", "share/doc/readme.txt"};
    for (int i = 0; i < 3; ++i) {
        const UpdateFile& file = description->files[i];
        EXPECT_EQ(file.name, names[i]);
        const QByteArray content = ReadFile(stage + QLatin1Char('/') + file.name);
        EXPECT_EQ(file.size, content.size()) << file.name.toStdString();
        EXPECT_EQ(file.sha256, Sha256Hex(content)) << file.name.toStdString();
        EXPECT_EQ(file.executable, i == 0) << file.name.toStdString();
    }

    // A file the program could not install, and a version that is none, are refused.
    WriteFile(stage + QStringLiteral("/share/read me.txt"), "x");
    // A space makes the name one the parser would refuse, so the script must fail too; the
    // whats-new file is left out here.
    EXPECT_NE(run({QStringLiteral("1.2.0.0"), stage}, output, errors), 0);
    EXPECT_TRUE(errors.contains("\"share/read me.txt\" is not a name")) << errors.toStdString();
    // A malformed version is expected to end with exit code 2 specifically.
    EXPECT_EQ(run({QStringLiteral("v1.2"), stage}, output, errors), 2);
    EXPECT_TRUE(errors.contains("not a version")) << errors.toStdString();
}

} // namespace
