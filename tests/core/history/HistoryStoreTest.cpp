// The scan history's SQLite file: what goes in comes back, what cannot be
// used is left alone, a killed writer loses nothing it committed, and another
// program's locks are waited for, never fatal. The shared server's store:
// quiet, usable by roles that may not create, and clear when it fails.
#include "history/HistoryStore.h"

#include "PostgresServer.h"
#include "TempDir.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <latch>
#include <thread>

namespace kestrova {
namespace {

using namespace std::chrono_literals;
using test::readBytes;
using test::writeBytes;

const HistoryTime kEvening = *parseIsoTime("2026-12-07T21:00:00Z");

TableVisit visit(const std::string& table, HistoryTime at, std::vector<std::string> players,
                 double score = 1.5) {
    TableVisit v;
    v.at = at;
    v.table = table;
    v.stakes = "$0.10/$0.25";
    v.seated = static_cast<int>(players.size());
    v.seats = 6;
    v.averagePot = "$12.40";
    v.score = score;
    for (std::size_t i = 0; i < players.size(); ++i)
        v.players.push_back({players[i], static_cast<int>(i) + 1, "25.00", 220, "45.20", "12.00",
                             "2.10", "30.00", 0.8});
    return v;
}

// The same tests for the local file and the shared server; each store is
// opened anew on the same file or database.
class EveryStore : public ::testing::TestWithParam<bool> {
protected:
    std::unique_ptr<HistoryStore> reopen() {
        std::string problem;
        std::unique_ptr<HistoryStore> store;
        if (GetParam()) {
            test::PostgresServer& server = test::PostgresServer::shared();
            if (!madeDatabase_) {
                server.createDatabase("history_store");
                madeDatabase_ = true;
            }
            store = openPostgresHistory(
                "host=127.0.0.1 port=" + server.portText() +
                    " dbname=history_store user=" + std::string(test::PostgresServer::kUser) +
                    " password=" + std::string(test::PostgresServer::kPassword),
                &problem);
        } else {
            store = openSqliteHistory(dir_ / "history.sqlite", &problem);
        }
        EXPECT_TRUE(store) << problem;
        return store;
    }
    // What a store made before waiting lists lacks.
    void dropWaitingCount() {
        if (GetParam()) {
            test::PostgresServer::shared().execute(
                "history_store", "ALTER TABLE kestrova_visits DROP COLUMN waiting");
        } else {
            SQLite::Database db((dir_ / "history.sqlite").string(), SQLite::OPEN_READWRITE);
            db.exec("ALTER TABLE visits DROP COLUMN waiting");
        }
    }
    void SetUp() override {
        if (GetParam() && !test::PostgresServer::available())
            GTEST_SKIP() << "PostgreSQL is not installed";
    }

private:
    test::TempDir dir_;
    bool madeDatabase_ = false;
};

INSTANTIATE_TEST_SUITE_P(HistoryStore, EveryStore, ::testing::Values(false, true),
                         [](const auto& store) { return store.param ? "Postgres" : "Sqlite"; });

std::unique_ptr<HistoryStore> open(const std::filesystem::path& file) {
    std::string problem;
    auto store = openSqliteHistory(file, &problem);
    EXPECT_TRUE(store) << problem;
    return store;
}

TEST_P(EveryStore, VisitsAndSightingsComeBackByTableAndByPlayer) {
    auto store = reopen();
    store->add(visit("Aconcagua", kEvening, {"Ice_Man", "Rounder3"}, 2.0));
    store->add(visit("Everest", kEvening + 5min, {"ice_man"}, 0.5));
    store->add(visit("Aconcagua", kEvening + 10min, {"Rounder3"}, 1.0));

    const std::vector<TableVisit> aconcagua = store->table("Aconcagua", HistoryTime{});
    ASSERT_EQ(aconcagua.size(), 2u);
    TableVisit expected = visit("Aconcagua", kEvening, {}, 2.0);
    expected.seated = 2;
    EXPECT_EQ(aconcagua[0], expected);
    EXPECT_EQ(aconcagua[1].at, kEvening + 10min);
    EXPECT_EQ(store->table("Aconcagua", kEvening + 1min).size(), 1u);
    EXPECT_EQ(store->table("aconCAGUA", HistoryTime{}), aconcagua);  // as players: any case

    // Any letter case, the newest first, as many as asked for.
    const std::vector<PlayerVisit> ice = store->player("ICE_MAN", HistoryTime{});
    ASSERT_EQ(ice.size(), 2u);
    EXPECT_EQ(ice[0].table, "Everest");
    EXPECT_EQ(ice[1].table, "Aconcagua");
    EXPECT_EQ(ice[1].sighting, visit("", {}, {"Ice_Man"}).players[0]);
    EXPECT_EQ(store->player("Rounder3", HistoryTime{}, 1).at(0).at, kEvening + 10min);
    EXPECT_TRUE(store->player("Nobody", HistoryTime{}).empty());

    const std::vector<TableSummary> tables = store->tables(HistoryTime{});
    ASSERT_EQ(tables.size(), 2u);
    EXPECT_EQ(tables[0].table, "Aconcagua");
    EXPECT_EQ(tables[0].visits, 2);
    EXPECT_DOUBLE_EQ(tables[0].averageSeated, 1.5);
    EXPECT_DOUBLE_EQ(tables[0].averageScore, 1.5);
    EXPECT_DOUBLE_EQ(tables[0].lastScore, 1.0);
    EXPECT_EQ(tables[0].firstSeen, kEvening);
    EXPECT_EQ(store->tables(kEvening + 6min).size(), 1u);

    // Pruning takes the sightings with their tables.
    EXPECT_EQ(store->prune(kEvening + 6min), 2);
    EXPECT_TRUE(store->player("Ice_Man", HistoryTime{}).empty());
    EXPECT_EQ(store->player("Rounder3", HistoryTime{}).size(), 1u);

    // Reopened, everything is still there.
    store.reset();
    EXPECT_EQ(reopen()->table("Aconcagua", HistoryTime{}).size(), 1u);
}

// A visit's waiting count and waiting players come back with it, the players
// apart from the seated ones; a store made before waiting lists gains the
// count and keeps its visits.
TEST_P(EveryStore, WaitingListsComeBackAndOlderStoresGainThem) {
    auto store = reopen();
    store->add(visit("Aconcagua", kEvening, {"Rounder3"}));
    store.reset();
    dropWaitingCount();
    store = reopen();
    TableVisit full = visit("Everest", kEvening + 1min, {"Rock"});
    full.waiting = 3;
    PlayerSighting waiting = full.players[0];
    waiting.name = "Ice_Man";
    waiting.waiting = true;
    full.players.push_back(waiting);
    store->add(full);

    EXPECT_EQ(store->table("Aconcagua", HistoryTime{}).at(0).waiting, 0);
    EXPECT_EQ(store->table("Everest", HistoryTime{}).at(0).waiting, 3);
    const std::vector<PlayerVisit> ice = store->player("Ice_Man", HistoryTime{});
    ASSERT_EQ(ice.size(), 1u);
    EXPECT_EQ(ice[0].sighting, waiting);
    const std::vector<PlayerVisit> rock = store->player("Rock", HistoryTime{});
    ASSERT_EQ(rock.size(), 1u);
    EXPECT_FALSE(rock[0].sighting.waiting);
    EXPECT_EQ(rock[0].sighting.seat, 1);
}

TEST_P(EveryStore, WatchListRulesAndAlertsOncePerQuietPeriod) {
    auto store = reopen();
    store->watch({"Ice_Man", "loose", kEvening});
    store->watch({"ICE_MAN", "very loose", kEvening + 1h});
    ASSERT_EQ(store->watchedPlayers().size(), 1u);
    EXPECT_EQ(store->watchedPlayers()[0].note, "very loose");
    EXPECT_EQ(store->watchedPlayers()[0].added, kEvening);
    EXPECT_TRUE(store->unwatch("ice_man"));
    EXPECT_FALSE(store->unwatch("ice_man"));

    const int first = store->addRule("score >= 2.5", "");
    const int second = store->addRule("vpip >= 45", "fish");
    EXPECT_NE(first, second);
    EXPECT_TRUE(store->removeRule(first));
    ASSERT_EQ(store->rules().size(), 1u);
    EXPECT_EQ(store->rules()[0].note, "fish");

    EXPECT_TRUE(store->claimAlert("a", kEvening, 1h));
    EXPECT_FALSE(store->claimAlert("a", kEvening + 59min, 1h));
    EXPECT_TRUE(store->claimAlert("b", kEvening + 59min, 1h));
    EXPECT_TRUE(store->claimAlert("a", kEvening + 1h, 1h));
}

TEST(HistoryStore, FilesItCannotUseAreToldAndLeftAlone) {
    test::TempDir dir;
    std::string problem;

    writeBytes(dir / "damaged.sqlite", std::string(4096, 'x'));
    EXPECT_FALSE(openSqliteHistory(dir / "damaged.sqlite", &problem));
    EXPECT_NE(problem.find("damaged.sqlite"), std::string::npos) << problem;
    EXPECT_EQ(readBytes(dir / "damaged.sqlite"), std::string(4096, 'x'));

    {
        auto store = open(dir / "newer.sqlite");
        store->add(visit("Aconcagua", kEvening, {"Ice_Man"}));
    }
    SQLite::Database(dir / "newer.sqlite", SQLite::OPEN_READWRITE).exec("PRAGMA user_version = 7");
    const std::string before = readBytes(dir / "newer.sqlite");
    EXPECT_FALSE(openSqliteHistory(dir / "newer.sqlite", &problem));
    EXPECT_NE(problem.find("newer version"), std::string::npos) << problem;
    EXPECT_EQ(readBytes(dir / "newer.sqlite"), before);

    SQLite::Database(dir / "other.sqlite", SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE)
        .exec("CREATE TABLE t(x)");
    EXPECT_FALSE(openSqliteHistory(dir / "other.sqlite", &problem));
    EXPECT_NE(problem.find("no scan history"), std::string::npos) << problem;

    std::filesystem::create_directory(dir / "folder.sqlite");
    EXPECT_FALSE(openSqliteHistory(dir / "folder.sqlite", &problem));
}

// Beyond its wait a write is busy, and the store works on once the lock is
// gone; a claim that another program's commit overtakes waits for it.
TEST(HistoryStore, AnotherProgramsWriteLockIsWaitedForAndNeverFatal) {
    test::TempDir dir;
    const std::filesystem::path file = dir / "history.sqlite";
    std::string problem;
    auto quick = openSqliteHistory(file, &problem, 50ms);
    ASSERT_TRUE(quick) << problem;
    SQLite::Database other(file, SQLite::OPEN_READWRITE);
    {
        SQLite::Transaction lock(other, SQLite::TransactionBehavior::IMMEDIATE);
        const std::vector<std::function<void()>> writes = {
            [&] { quick->add(visit("Aconcagua", kEvening, {"Ice_Man"})); },
            [&] { quick->claimAlert("a", kEvening, 1h); },
            [&] { quick->watch({"Ice_Man", "", kEvening}); },
            [&] { quick->prune(kEvening); },
        };
        for (const auto& write : writes) {
            try {
                write();
                ADD_FAILURE() << "written under another program's lock";
            } catch (const HistoryError& e) {
                EXPECT_TRUE(e.busy()) << e.what();
            }
        }
        EXPECT_TRUE(quick->tables(HistoryTime{}).empty());
    }
    quick->add(visit("Aconcagua", kEvening, {"Ice_Man"}));
    EXPECT_EQ(quick->tables(HistoryTime{}).size(), 1u);

    // The other program takes the lock, writes and commits while the claim
    // waits; the pause only lets the claim start first.
    auto store = open(file);
    SQLite::Transaction lock(other, SQLite::TransactionBehavior::IMMEDIATE);
    other.exec("INSERT INTO alerts(key, at) VALUES('b', 0)");
    std::thread commit([&] {
        std::this_thread::sleep_for(200ms);
        lock.commit();
    });
    bool claimed = false;
    std::string failure;
    try {
        claimed = store->claimAlert("a", kEvening, 1h);
    } catch (const HistoryError& e) {
        failure = e.what();
    }
    commit.join();
    EXPECT_TRUE(claimed) << failure;
}

// Two programs starting on a fresh file at once both use it; one that may
// only read the file reads it, and opening it changes nothing.
TEST(HistoryStore, FreshFileMadeOnceAndAReadOnlyFileRead) {
    test::TempDir dir;
    for (int round = 0; round < 20; ++round) {
        const std::filesystem::path file = dir / ("fresh" + std::to_string(round) + ".sqlite");
        std::latch start(2);
        std::string problems[2];
        bool opened[2] = {};
        const auto starter = [&](int n) {
            start.arrive_and_wait();
            opened[n] = openSqliteHistory(file, &problems[n]) != nullptr;
        };
        std::thread first(starter, 0);
        std::thread second(starter, 1);
        first.join();
        second.join();
        EXPECT_TRUE(opened[0] && opened[1]) << problems[0] << problems[1];
    }

    const std::filesystem::path file = dir / "history.sqlite";
    open(file)->add(visit("Aconcagua", kEvening, {"Ice_Man"}));
    ASSERT_EQ(::chmod(file.c_str(), 0444), 0);
    const std::string before = readBytes(file);
    auto store = open(file);
    ASSERT_TRUE(store);
    EXPECT_EQ(store->tables(HistoryTime{}).size(), 1u);
    store.reset();
    EXPECT_EQ(readBytes(file), before);
}

std::string sharedStore(const std::string& database, std::string_view user,
                        std::string_view password) {
    return "host=127.0.0.1 port=" + test::PostgresServer::shared().portText() +
           " dbname=" + database + " user=" + std::string(user) +
           " password=" + std::string(password);
}

// A password in the connection text never reaches a message, in any spelling.
TEST(SharedHistory, APasswordIsNeverShown) {
    for (const std::string connection :
         {"host=127.0.0.1 port=1 dbname=h PASSWORD=s3cret", "host=127.0.0.1 Password=s3cret",
          "postgresql://me:s3cret@127.0.0.1:1/h", "postgresql://me@127.0.0.1:1/h?PassWord=s3cret"}) {
        std::string problem;
        EXPECT_FALSE(openPostgresHistory(connection, &problem));
        EXPECT_NE(problem, "");
        EXPECT_EQ(problem.find("s3cret"), std::string::npos) << problem;
    }
}

// Opening prints nothing (the server's notices included); a role that may not
// create uses the tables another made, one that may only read reads them; a
// failure or a session the server ended is said as it is, within a sentence.
TEST(SharedHistory, QuietForEveryRoleAndClearWhenItFails) {
    if (!test::PostgresServer::available())
        GTEST_SKIP() << "PostgreSQL is not installed";
    test::PostgresServer& server = test::PostgresServer::shared();
    server.createDatabase("history_roles");
    const std::string owner =
        sharedStore("history_roles", test::PostgresServer::kUser, test::PostgresServer::kPassword);
    std::string problem;
    testing::internal::CaptureStderr();
    openPostgresHistory(owner, &problem)->add(visit("Aconcagua", kEvening, {"Ice_Man"}));
    auto store = openPostgresHistory(owner, &problem);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    ASSERT_TRUE(store) << problem;

    server.execute("history_roles",
                   "CREATE ROLE scanner LOGIN PASSWORD 'sc4nner';"
                   "CREATE ROLE viewer LOGIN PASSWORD 'v1ewer';"
                   "REVOKE CREATE ON SCHEMA public FROM PUBLIC;"
                   "GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA public TO scanner;"
                   "GRANT USAGE ON ALL SEQUENCES IN SCHEMA public TO scanner;"
                   "GRANT SELECT ON ALL TABLES IN SCHEMA public TO viewer;");
    auto scanner = openPostgresHistory(sharedStore("history_roles", "scanner", "sc4nner"), &problem);
    ASSERT_TRUE(scanner) << problem;
    scanner->add(visit("Everest", kEvening, {"Rounder3"}));
    auto viewer = openPostgresHistory(sharedStore("history_roles", "viewer", "v1ewer"), &problem);
    ASSERT_TRUE(viewer) << problem;
    EXPECT_EQ(viewer->tables(HistoryTime{}).size(), 2u);
    EXPECT_THROW(viewer->add(visit("K2", kEvening, {})), HistoryError);

    EXPECT_FALSE(openPostgresHistory(sharedStore("history_roles", "viewer", "wrong"), &problem));
    EXPECT_NE(problem.find("password authentication failed for user \"viewer\". Scanning goes on"),
              std::string::npos)
        << problem;

    server.execute("postgres",
                   "SELECT pg_terminate_backend(pid) FROM pg_stat_activity "
                   "WHERE datname = 'history_roles' AND usename = 'scanner'");
    try {
        scanner->tables(HistoryTime{});
        ADD_FAILURE() << "read from an ended session";
    } catch (const HistoryError& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find("terminating connection"), std::string::npos) << what;
        EXPECT_NE(what.back(), '\n');
    }
}

// A writer killed at a random moment of a long pass: the file checks whole
// and holds every table the writer had finished.
TEST(HistoryStore, KilledWriterLeavesAnIntactFileWithEveryFinishedTable) {
    test::TempDir dir;
    const std::filesystem::path file = dir / "history.sqlite";
    open(file);
    for (const int killAfter : {1, 37, 400}) {
        int done[2];
        ASSERT_EQ(::pipe(done), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(done[0]);
            auto store = openSqliteHistory(file, nullptr);
            for (int n = 1;; ++n) {
                store->add(visit(std::to_string(killAfter) + "-" + std::to_string(n), kEvening,
                                 {"A", "B", "C", "D"}));
                const int count = n;
                if (::write(done[1], &count, sizeof count) != sizeof count)
                    ::_exit(2);
            }
        }
        ::close(done[1]);
        int finished = 0;
        int count = 0;
        while (finished < killAfter && ::read(done[0], &count, sizeof count) == sizeof count)
            finished = count;
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        ::close(done[0]);

        SQLite::Database db(file, SQLite::OPEN_READONLY);
        EXPECT_EQ(db.execAndGet("PRAGMA integrity_check").getString(), "ok");
        std::size_t kept = 0;
        for (const TableSummary& table : open(file)->tables(HistoryTime{}))
            kept += table.table.starts_with(std::to_string(killAfter) + "-");
        EXPECT_GE(kept, static_cast<std::size_t>(finished)) << "killed after " << killAfter;
    }
}

}  // namespace
}  // namespace kestrova
