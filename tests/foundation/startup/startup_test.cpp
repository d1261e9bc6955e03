/*
 * Checks how the game starts: reading the version file, unpacking content, halting or recovering
 * when a file is damaged, and updating resources from a content server. Startup runs scripts
 * against its own copy of the package and its own data folder; Update adds a loopback HTTP server
 * whose answers a test changes between scripts. After a script the tests compare the window texts,
 * the data folder, the log or the list of requests. The server's handler runs on other threads, so
 * a mutex guards what it shares with the tests.
 */
#include <chrono>
#include <mutex>
#include <set>
#include <thread>

#include "drive/targets.h"
#include "foundation/notify/ex_notify.h"
#include "foundation/startup/ex_zip_helper.h"
#include "foundation/startup/update_resource_state.h"
#include "foundation/startup/version_file.h"
#include "pack/packer.h"
#include "platform/core/text.h"
#include "platform/host/desktop.h"
#include "platform/host/files.h"
#include "platform/net/md5.h"
#include "support/game_test.h"
#include "support/log_capture.h"
#include "support/loopback_server.h"

namespace Quorvane {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;
using testing::StartsWith;

/// The steps of the bar that start-up reports to the loading window.
struct ProgressWatcher : Object {
    ProgressWatcher() { ExNotify::Instance().RegisterNotify(C_BUNDLE_LOADING_PROGRESS, &ProgressWatcher::Hear, this); }
    // Without this the notifier would keep a pointer to a watcher that is gone.
    ~ProgressWatcher() override { ExNotify::Instance().UnRegisterNotify(this); }

    void Hear(const NotifyArgs& args) {
        // An absent or mistyped argument is noted as empty text or -1, so it cannot pass for a
        // full bar.
        steps.emplace_back(args.Args["desc"].As<std::string>().value_or(""),
                           args.Args["progress"].As<float>().value_or(-1));
    }

    std::vector<std::pair<std::string, float>> steps;
};

TEST(VersionFile, ReadsThreeLinesAndRefusesAnythingLess) {
    // The repeated address is dropped and blank lines are skipped. Version 1.12 becomes 1 * 10000
    // + 12 = 10012, and what follows the third filled line is ignored.
    const VersionFile file = VersionFile::Parse("http://a|http://b|http://a\r\n\r\n1.12\n\nk=v\nignored");
    EXPECT_THAT(file.serverUrls, ElementsAre("http://a/Android", "http://b/Android"));
    EXPECT_EQ(file.version, 10012);
    EXPECT_EQ(file.startOptions, "k=v");
    // In turn: two lines only, a version without a point, one with a letter, one whose
    // 9,999,990,000 would not fit a 32-bit int, and a page of three lines whose second is no
    // version.
    for (const char* text : {"a\n1.0", "a\n1\nk=v", "a\n1.x\nk=v", "a\n999999.0\nk=v", "<html>\n<body>\n</html>"})
        EXPECT_THROW(VersionFile::Parse(text), std::invalid_argument) << text;
}

TEST(FileSize, TakesTheLargestUnitThatFits) {
    // The unit is chosen before rounding: 1048575 is one byte short of a megabyte, so it stays in
    // KB and its 1023.999 is rounded to 1024. 1572864 / 1048576 gives 1.5.
    const std::pair<double, const char*> cases[] = {
        {1023, "1023B"}, {1024, "1KB"}, {1048575, "1024KB"}, {1572864, "1.5MB"}};
    for (const auto& [size, text] : cases)
        EXPECT_EQ(FileSizeConvert::GetAutoSizeString(size, 1), text);
}

/// The game on a copy of the built package that a test may change, with its data under a folder that has a point in its
/// name.
class Startup : public GameTest {
protected:
    // The folders are set before a script starts the game, which then never touches the built
    // package.
    Startup() {
        driver.Options().host.packagedFolder = package.Path();
        driver.Options().host.persistentFolder = home;
    }

    // This body runs before the members are destroyed, so the game is closed while its package
    // copy still exists.
    ~Startup() override { driver.Close(); }

    void Package(const std::string& name, std::string_view bytes) { package.Replace("Android/" + name, bytes); }

    /// The player is told in plain words which file is at fault; the reason is only logged.
    void ExpectHalt(std::string_view file) {
        Play("wait 8");
        EXPECT_EQ(TextOf(Target("LoadingWnd/m_Desc")), fmt::format("游戏无法启动：文件“{}”缺失或已损坏。", file));
    }

    PackageCopy package;
    // Must stay above `resources`, which is built from it: members are initialised in the order of
    // their declaration.
    const fs::path home = data / "home/.local/quorvane";
    const fs::path resources = home / "PersistentData/Resources";

    /// Starts on a damaged copy of the file: the game keeps it aside as it was, and the player is told where.
    void ExpectKeptAsideAndTold(const std::string& file, const std::string& bytes) {
        const LogCapture log;
        // Written before the script, because the game has to meet the damage when it starts.
        Files::Write(home / file, bytes);
        Play(
            fmt::format("hall\nexpect-text MessageWnd/m_Message *{}.damaged-1*\ntap MessageWnd/m_Confirm\n"
                        "expect-hidden MessageWnd",
                        file));
        EXPECT_EQ(Files::Read(home / (file + ".damaged-1")), bytes);
    }
};

TEST_F(Startup, AnArchivedPackIsUnpackedOnceAndNeedsItsPassword) {
    TempFolder release;
    // Builds a release whose bundles lie in a password-protected archive. The result lists
    // problems, so an empty one means success.
    ASSERT_THAT(PackContent({SourceFolder() / "content", release.Path(), BuildFolder() / "pack-cache", "Pw-12345678!"}),
                testing::IsEmpty());
    driver.Options().host.packagedFolder = release.Path();
    {
        const LogCapture log;
        Play("set archive.password=wrong");
        ExpectHalt("Resources/assetbundles.zip");
    }
    Play("restart\nset archive.password=Pw-12345678!\nhall");
    // A file of the test's own among the unpacked ones. If the next start cleared the folder and
    // unpacked again, it would be lost.
    Files::Write(resources / "mark", "x");
    Play("restart\nhall");
    EXPECT_TRUE(fs::exists(resources / "mark"));
}

TEST_F(Startup, AnArchiveNamedWithoutAPointDeletesNothingAbove) {
    // The only point in the archive's path is the one in ".local". Cutting that path at its last
    // point to find the folder to clear would leave data/home/, and this file would go with it.
    Files::Write(data / "home/precious", "x");
    Files::Write(data / "art/a.txt", "a");
    Files::Write(data / "art/empty.txt", "");
    ExZipHelper::ZipDerctory(data / "art", "*.txt", package / "Android/artzip", "");
    Package("zip.txt", "artzip|1\n");
    Play("boot");
    EXPECT_TRUE(fs::exists(data / "home/precious"));
    EXPECT_EQ(Files::Read(home / "PersistentData/art/a.txt"), "a");
    // An empty file does not come through the archive, and the archive itself is not left among
    // the unpacked files.
    EXPECT_FALSE(fs::exists(home / "PersistentData/art/empty.txt"));
    EXPECT_FALSE(fs::exists(home / "PersistentData/artzip"));
}

TEST_F(Startup, ADamagedPackageStopsWithAMessageThatNamesTheFile) {
    // The file blamed need not be the one damaged: the first case spoils a bundle, and the message
    // names a table. The package is not mended between cases, so each new fault has to be met
    // before the earlier ones, which makes the order of the rows matter.
    const struct {
        const char* file;
        const char* bytes;
        const char* named;
    } cases[] = {
        {"Resources/assetbundles/combine/data/config-tigerhard.ab", "rubbish", "cfg_pexhibition.json"},
        {"zip.txt", "../../escape|1\n", "zip.txt"},
        {"init.txt", "one line", "init.txt"},
    };
    const LogCapture log;
    for (const auto& [file, bytes, named] : cases) {
        SCOPED_TRACE(file);
        // The game is closed before its files change, and its data folder goes too, so that
        // nothing unpacked by an earlier case can stand in for the damaged file.
        driver.Close();
        fs::remove_all(home);
        Package(file, bytes);
        ExpectHalt(named);
    }

    // Without the manifest not even the loading window can be drawn.
    driver.Close();
    Package("Resources/assetbundles/assetbundles", "rubbish");
    // With no window to show a message in, the start itself throws and the log carries the reason.
    EXPECT_THROW(driver.GetGame(), std::runtime_error);
    EXPECT_THAT(log.lines.back(), testing::HasSubstr("assetbundles is damaged"));
}

// As for a user with no home: a file stands where the data folder's parent should be, which stops root as well.
TEST_F(Startup, ADataFolderThatCannotBeMadeStillOpensTheHall) {
    Files::Write(data / "home", "");
    const LogCapture log;
    Play("hall");
    EXPECT_THAT(log.lines, testing::Contains(testing::HasSubstr("cannot be written, so nothing will be saved")));
}

TEST_F(Startup, TheLobbyWaitsForTheCommonAtlasesAndOnceForEachJadeAtlasOfTheSave) {
    const LogCapture log{LogLevel::Info};
    Play("boot");
    std::vector<std::string> preloads;
    for (const std::string& line : log.lines) {
        // Keeps what follows the first equals sign: "LoadBundleAsync bundle=X.ab, asset=X" becomes
        // "X.ab, asset=X".
        if (line.starts_with("LoadBundleAsync bundle="))
            preloads.push_back(line.substr(line.find('=') + 1));
    }
    const std::string atlases = "Single/Shares/SpriteAtlas/";
    // The match is exact in order and number, so an atlas asked for twice fails as surely as a
    // missing one.
    EXPECT_THAT(preloads, ElementsAre(atlases + "UI_Common.ab, asset=UI_Common",
                                      atlases + "UI_Exhibition.ab, asset=UI_Exhibition",
                                      atlases + "SP_ExhibitionBg.ab, asset=SP_ExhibitionBg",
                                      atlases + "SP_ExhibitionBg2.ab, asset=SP_ExhibitionBg2",
                                      atlases + "SP_ExhibitionWall.ab, asset=SP_ExhibitionWall",
                                      atlases + "SP_ExhibitionTable.ab, asset=SP_ExhibitionTable",
                                      atlases + "UI_SliceStone.ab, asset=UI_SliceStone",
                                      atlases + "SP_ExhibitionJade1.ab, asset=SP_ExhibitionJade1"));
}

TEST_F(Startup, ADamagedSaveIsKeptAndThePlayerIsTold) {
    // The JSON breaks off after a key, so it cannot be parsed.
    ExpectKeptAsideAndTold("player.dt", "{\"Id\":");
}

TEST_F(Startup, DamagedPreferencesAreKeptAndThePlayerIsTold) {
    ExpectKeptAsideAndTold("preferences.json", "[\"guide\"");
}

/// A content server on loopback, which at first offers just what the package has.
class Update : public Startup {
protected:
    Update() {
        server_.Get("/Android/(.*)", [this](const httplib::Request& request, httplib::Response& response) {
            std::unique_lock lock(mutex_);
            const std::string name = request.matches[1];
            // Noted before the answer is chosen, so requests that end in a redirect or a 404 are
            // listed too.
            fetched_.push_back(name);
            // A redirect comes first: a file served under the same name is not sent while it
            // stands.
            if (const auto redirect = redirects_.find(name); redirect != redirects_.end()) {
                response.set_redirect(redirect->second);
                return;
            }
            response.status = files_.contains(name) ? 200 : 404;
            // Copied under the lock, since a test may replace the file while the answer is on its
            // way.
            const std::string body = files_.contains(name) ? files_[name] : "";
            const bool slow = slow_.contains(name);
            const bool cut = cut_.contains(name);
            // Released before the pause, so that a slow answer holds up neither the test nor other
            // requests.
            lock.unlock();
            if (slow)
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
            if (!cut) {
                response.body = body;
                return;
            }
            // Announces the whole file, sends half of it and hangs up.
            response.set_content_provider(body.size(), "application/octet-stream",
                                          [body](size_t, size_t, httplib::DataSink& sink) {
                                              // The provider runs after the handler has returned,
                                              // so it owns a copy of the body. For "second" it
                                              // announces 6 bytes and sends 3; returning false
                                              // then breaks the transfer off.
                                              sink.write(body.data(), body.size() / 2);
                                              return false;
                                          });
        });
        // The address is known only once the server runs, and both version files need it. Both say
        // 1.0, so the question about another version does not arise unless a test serves one.
        url = server_.Start();
        Package("init.txt", url + "\n1.0\nIDFA=1");
        Serve("init.txt", url + "\n1.0\nbExchangeCode=1");
        ServeManifest("");
        Play("set update.enabled=true\nset update.download_url=https://example.org/new");
    }

    void Serve(const std::string& name, std::string bytes) {
        const std::lock_guard lock(mutex_);
        files_[name] = std::move(bytes);
    }

    /// Sends the request for `name` on to `target`; an empty target stops that.
    void Redirect(const std::string& name, const std::string& target) {
        const std::lock_guard lock(mutex_);
        if (target.empty())
            redirects_.erase(name);
        else
            redirects_[name] = target;
    }

    /// Answers after a moment, so that the download is seen in progress.
    void ServeSlowly(const std::string& name) {
        const std::lock_guard lock(mutex_);
        slow_.insert(name);
    }

    void ServeCutShort(const std::string& name) {
        const std::lock_guard lock(mutex_);
        cut_.insert(name);
    }

    // Starts from the package's own manifest each time, so the lines of an earlier call are
    // replaced, not added to.
    void ServeManifest(const std::string& moreLines) {
        Serve("Resources/versionManifest.txt",
              Files::Read(package / "Android/Resources/versionManifest.txt") + moreLines);
    }

    // A manifest line holds name, size and digest: "extra/a" with "first" begins "extra/a|5|".
    static std::string Line(std::string_view name, std::string_view bytes) {
        return fmt::format("{}|{}|{}\n", name, bytes.size(), Md5Hex(bytes));
    }

    // Empties the list as it hands it over, so the next call tells only of later requests.
    std::vector<std::string> TakeFetched() {
        const std::lock_guard lock(mutex_);
        return std::exchange(fetched_, {});
    }

    std::string url;
    const LogCapture log{LogLevel::Warning};

private:
    std::mutex mutex_;
    std::map<std::string, std::string> files_;
    std::map<std::string, std::string> redirects_;
    std::vector<std::string> fetched_;
    std::set<std::string> slow_;
    std::set<std::string> cut_;
    // Declared last so that it is destroyed first, while the mutex and the maps that its handler
    // uses still exist.
    LoopbackServer<> server_;
};

TEST_F(Update, AnInterruptedUpdateGoesOnWhereItStopped) {
    ServeManifest(Line("extra/a", "first") + Line("extra/b", "second"));
    Serve("Resources/extra/a", "first");
    // As long as "second" but with a zero in it, so the size agrees and only the digest gives it
    // away.
    Serve("Resources/extra/b", "sec0nd");
    Play("until LoadingWnd/m_UpdateError\ntap m_CancelBtn\nexpect-quit");
    EXPECT_EQ(Files::Read(resources / "extra/a"), "first");
    EXPECT_FALSE(fs::exists(resources / "extra/b"));

    TakeFetched();
    // The finished extra/a must not be fetched again. extra/b is asked for twice: once while still
    // wrong, and once by the retry after it is put right.
    Play("restart\nuntil LoadingWnd/m_UpdateError");
    Serve("Resources/extra/b", "second");
    Play("tap m_RetryBtn\nhall");
    EXPECT_EQ(Files::Read(resources / "extra/b"), "second");
    EXPECT_THAT(TakeFetched(),
                ElementsAre("init.txt", "Resources/versionManifest.txt", "Resources/extra/b", "Resources/extra/b"));

    // The new manifest no longer lists extra/a, and the copy downloaded earlier has to go.
    ServeManifest(Line("extra/b", "second"));
    Play("restart\nhall");
    EXPECT_FALSE(fs::exists(resources / "extra/a"));
}

TEST_F(Update, ADownloadCutShortOrUnlikeItsManifestIsNeitherKeptNorListed) {
    Serve("Resources/extra/b", "second");
    const struct {
        std::string line;
        bool cut;
    } cases[] = {
        {"extra/b|7|" + Md5Hex("second") + "\n", false},
        {Line("extra/b", "second"), true},
    };
    for (const auto& [line, cut] : cases) {
        SCOPED_TRACE(line);
        // Nothing takes a name out of the cut-short set, so the case that uses it has to come
        // last.
        if (cut)
            ServeCutShort("Resources/extra/b");
        ServeManifest(line);
        Play("restart\nuntil LoadingWnd/m_UpdateError");
        EXPECT_FALSE(fs::exists(resources / "extra/b"));
        // The stored manifest must not claim a file that did not arrive.
        EXPECT_THAT(Files::Read(resources / "versionManifest.txt"), testing::Not(HasSubstr("extra/b")));
        Play("tap m_CancelBtn\nexpect-quit");
    }
}

TEST_F(Update, NothingToUnpackOrDownloadFillsTheBar) {
    // The total to download is 0 bytes, where a plain done / total would divide zero by zero. The
    // bar has to show 1 all the same.
    ServeManifest(Line("extra/empty", ""));
    Serve("Resources/extra/empty", "");
    ServeSlowly("Resources/extra/empty");
    Play("wait 1");
    const ProgressWatcher watcher;
    Play("boot");
    // The first text reports unpacking, the second downloading, with the bytes done, the total and
    // the speed.
    EXPECT_THAT(watcher.steps, Contains(Pair("正在解压资源中...", 1.f)));
    EXPECT_THAT(watcher.steps, Contains(Pair(StartsWith("正在下载资源文件（0B/0B，速度"), 1.f)));
    EXPECT_TRUE(fs::exists(resources / "extra/empty"));
}

TEST_F(Update, AHostileOrBrokenServerIsPassedOver) {
    // A path that climbs out of the folder, an absolute path, one name listed twice with different
    // contents, and a page in place of a list. Each time the game still boots and asks for nothing
    // after the manifest.
    for (const std::string& lines : {Line("../../../escape", "x"), Line("/tmp/escape", "x"),
                                     Line("a", "x") + Line("a", "y"), std::string("<html>portal</html>")}) {
        SCOPED_TRACE(lines);
        ServeManifest(lines);
        Play("restart\nboot");
        EXPECT_THAT(TakeFetched(), ElementsAre("init.txt", "Resources/versionManifest.txt"));
    }
    const std::string serverCopy = Files::Read(home / "PersistentData/init.txt");
    // Three lines, as a version file has, but the second is no version. The copy saved from the
    // last good answer must stay as it was.
    Serve("init.txt", "<html>\n<p>Log in to this network\n</html>");
    Play("restart\nboot");
    EXPECT_THAT(TakeFetched(), ElementsAre("init.txt"));
    EXPECT_EQ(Files::Read(home / "PersistentData/init.txt"), serverCopy);
}

TEST_F(Update, APlainAddressOffThisMachineIsNeverAsked) {
    // 0.0.0.0 reaches the test's server too, but it is not a loopback address: it stands for any other machine that is
    // reached without encryption, whose answer anybody on the way could change, digests and all.
    const std::string elsewhere = ReplaceAll(url, "127.0.0.1", "0.0.0.0");
    Serve("init.txt", elsewhere + "\n1.0\nIDFA=1");
    Play("boot");
    EXPECT_THAT(TakeFetched(), ElementsAre("init.txt"));
    EXPECT_THAT(log.lines, Contains(HasSubstr("neither https nor on this machine")));

    // Now the package itself names the refused address, so not even init.txt is asked for.
    Package("init.txt", elsewhere + "\n1.0\nIDFA=1");
    Play("restart\nhall");
    EXPECT_THAT(TakeFetched(), testing::IsEmpty());
}

TEST_F(Update, TheManifestAndEachFileComeOnlyThroughRedirectsThatPassTheCheck) {
    const std::string elsewhere = ReplaceAll(url, "127.0.0.1", "0.0.0.0");
    const struct {
        bool manifestMoved;
        bool staysHere;
    } cases[] = {{true, true}, {true, false}, {false, true}, {false, false}};
    // Counts over the whole log, which keeps growing from case to case; hence the difference taken
    // below.
    const auto refusals = [this] {
        return std::ranges::count_if(log.lines, [](const std::string& line) {
            // Qualified because the using-declaration above makes a plain `Contains` mean the
            // matcher.
            return Quorvane::Contains(line, "redirect is neither https nor on this machine");
        });
    };
    int number = 0;
    for (const auto& [manifestMoved, staysHere] : cases) {
        // A fresh name for each case, as a file stored by an earlier one would not need fetching.
        const std::string name = fmt::format("extra/{}", ++number);
        const std::string moved = manifestMoved ? "Resources/versionManifest.txt" : "Resources/" + name;
        SCOPED_TRACE(moved + (staysHere ? " on this machine" : " elsewhere"));
        ServeManifest(Line(name, "jade"));
        Serve("Resources/" + name, "jade");
        // The target offers the same content as the first address, so a failure can only come from
        // the redirect.
        Serve("moved/" + moved,
              manifestMoved ? Files::Read(package / "Android/Resources/versionManifest.txt") + Line(name, "jade")
                            : "jade");
        Redirect(moved, (staysHere ? url : elsewhere) + "/Android/moved/" + moved);
        TakeFetched();
        const auto refusedBefore = refusals();

        // A refused manifest merely means no update, and the game boots. A refused file leaves a
        // listed download unfinished, so the error window appears and has to be closed at the end
        // of the case.
        Play(staysHere || manifestMoved ? "restart\nboot" : "restart\nuntil LoadingWnd/m_UpdateError");
        EXPECT_EQ(fs::exists(resources / name), staysHere);
        EXPECT_EQ(std::ranges::count(TakeFetched(), "moved/" + moved), staysHere ? 1 : 0);
        EXPECT_EQ(refusals() - refusedBefore, staysHere ? 0 : 1);
        if (!staysHere && !manifestMoved)
            Play("tap m_CancelBtn\nexpect-quit");
        // Taken away so that the next case meets no redirect but its own.
        Redirect(moved, "");
    }
}

TEST_F(Update, AnotherVersionAsksAndCanBePassedOver) {
    // Older than the package's 1.0: a difference in either direction raises the question.
    Serve("init.txt", url + "\n0.9\nIDFA=1");
    Play("until LoadingWnd/m_NewVersion\ntap m_UpdateBtn\nwait 1\nexpect-shown LoadingWnd/m_NewVersion");
    EXPECT_THAT(Service<RecordingDesktop>().openedLinks, ElementsAre("https://example.org/new"));
    Play("tap m_LaterBtn\nboot");
    // Putting the new version off also skips the update, so the manifest is not requested.
    EXPECT_THAT(TakeFetched(), ElementsAre("init.txt"));
}

} // namespace
} // namespace Quorvane
