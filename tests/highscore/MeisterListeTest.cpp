#include "highscore/MeisterListe.h"
#include "glob/SitzungsDaten.h"
#include "highscore/PgMeisterSpeicher.h"
#include "highscore/SqliteMeisterSpeicher.h"
#include "platform/LaufzeitFehler.h"
#include "platform/SqliteDatabase.h"
#include "support/PgTestServer.h"
#include "support/TempHost.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <filesystem>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

using namespace zafku;

namespace {

using Punkte = std::vector<int>;
// Whether the list still holds its store: the file open in this process, or a connection
// to the server beside the one asking.
bool offen(const QString& pfad) {
    if (!pfad.endsWith(".mdb")) {
        PGconn* c = PQconnectdb(pfad.toUtf8().constData());
        PGresult* r = PQexec(c, "SELECT count(*) > 1 FROM pg_stat_activity WHERE datname = "
                                "current_database()");
        const bool mehr = QByteArray(PQgetvalue(r, 0, 0)) == "t";
        PQclear(r);
        PQfinish(c);
        return mehr;
    }
    std::error_code ec;
    for (const auto& fd : std::filesystem::directory_iterator("/proc/self/fd"))
        if (std::filesystem::read_symlink(fd, ec) == pfad.toStdString())
            return true;
    return false;
}
const QString kZafku = MeisterListe::programm();
const QString kAnderes = QStringLiteral("Vokra");

class MeisterListeTest : public ::testing::TestWithParam<std::string> {
  protected:
    void SetUp() override { neu(); }

    // A fresh, empty store of either kind; skips or fails when no server runs.
    void neu() {
        if (pg()) {
            ASSERT_NO_FATAL_FAILURE(leerePg("DROP TABLE IF EXISTS Punkte"));
        }
        liste = std::make_unique<MeisterListe>(speicher());
    }

    bool pg() const { return GetParam() == "PostgreSQL"; }
    QString ort() const { return pg() ? pgServer().verbindung() : dir.filePath("Meister.mdb"); }
    std::unique_ptr<MeisterSpeicher> speicher() const {
        if (pg())
            return std::make_unique<PgMeisterSpeicher>(ort());
        return std::make_unique<SqliteMeisterSpeicher>(ort());
    }

    // Writes rows past the rules, as another game or tool would.
    void schreibe(const QString& programm, const Punkte& punkte) {
        MeisterSpeicher& s = liste->speicher();
        s.oeffneTabelle(programm);
        for (int p : punkte)
            s.fuegeEintragEin({QStringLiteral("P%1").arg(p), programm, "01.12.2026", p});
        s.schliesseDb();
    }

    Punkte punkte(const QString& programm) {
        Punkte p;
        for (const MeisterEintrag& e : liste->speicher().oeffneListe(programm))
            p.push_back(e.punkte);
        return p;
    }

    QTemporaryDir dir;
    std::unique_ptr<MeisterListe> liste;
};

TEST_P(MeisterListeTest, KeepsTheTenBestRowsOfThisGameAndLeavesOtherGamesAlone) {
    const std::tuple<const char*, Punkte, int, Punkte> faelle[] = {
        // clang-format off
        {"nine rows take any entry", {10, 20, 30, 40, 50, 60, 70, 80, 90}, 1,
         {90, 80, 70, 60, 50, 40, 30, 20, 10, 1}},
        {"an entry equal to the smallest stays out", {50, 60, 70, 80, 90, 100, 110, 120, 130, 140},
         50, {140, 130, 120, 110, 100, 90, 80, 70, 60, 50}},
        {"a better entry replaces the smallest", {50, 60, 70, 80, 90, 100, 110, 120, 130, 140}, 51,
         {140, 130, 120, 110, 100, 90, 80, 70, 60, 51}},
        {"only one of two equal smallest rows goes", {50, 50, 70, 80, 90, 100, 110, 120, 130, 140},
         60, {140, 130, 120, 110, 100, 90, 80, 70, 60, 50}},
        {"more than ten rows lose only the single lowest", {5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16},
         7, {16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 7, 6}},
        {"rows above where the minimum search starts are never replaced",
         {100001, 100002, 100003, 100004, 100005, 100006, 100007, 100008, 100009, 100010}, 200000,
         {200000, 100010, 100009, 100008, 100007, 100006, 100005, 100004, 100003, 100002, 100001}},
        // clang-format on
    };
    for (const auto& [was, vorher, angebot, nachher] : faelle) {
        SCOPED_TRACE(was);
        ASSERT_NO_FATAL_FAILURE(neu());
        QFile::remove(ort());
        schreibe(kZafku, vorher);
        schreibe(kAnderes, {1, 2, 3, 200});
        liste->pruefeEintrag({"Neu", kZafku, "06.12.2026", angebot});
        EXPECT_EQ(punkte(kZafku), nachher);
        EXPECT_EQ(punkte(kAnderes), Punkte({200, 3, 2, 1}));
    }
}

TEST_P(MeisterListeTest, OffersPlayersWithPointsAndShowsTheListNumbered) {
    SitzungsDaten daten;
    daten.nSpieler = 4;
    const QString lang = QStringLiteral("Anna-Lena Sophie Mai"); // 20 characters
    // The fifth seat, no longer in the game, keeps its points.
    daten.spielerName = {lang, "Tim", "Jö\rrg", "Computer", "Weg"};
    daten.punkte = {{{40, 0}, {0, 0}, {1, 0}, {120, 0}, {99, 0}}};
    schreibe(kZafku, {0});
    EXPECT_EQ(liste->updateMeister(daten, "06.12.2026"), QString());
    EXPECT_FALSE(offen(ort())) << "the list is let go once written";

    const QList<MeisterEintrag> zeilen = liste->speicher().oeffneListe(kZafku);
    ASSERT_EQ(zeilen.size(), 4); // no row for Tim
    EXPECT_EQ(zeilen[0], (MeisterEintrag{"Computer", kZafku, "06.12.2026", 120}));
    EXPECT_EQ(zeilen[1].name, lang);
    EXPECT_EQ(zeilen[2].name, "Jö\rrg") << "a single point counts";

    const MeisterListe::Anzeige a = liste->zeigeListe();
    EXPECT_FALSE(offen(ort())) << "nor once it is read";
    EXPECT_EQ(a.lfdNr + a.namen + a.daten + a.punkte + a.fehler,
              "1.\r2.\r3.\rComputer\rAnna-Lena Sophie M\rJö rg\r06.12.2026\r06.12.2026\r"
              "06.12.2026\r120\r40\r1\r");
}

// Three entries each, each game through its own connection.
TEST_P(MeisterListeTest, TwentyGamesEndingAtOnceLoseNoTopTenEntry) {
    schreibe(kZafku, {1, 2, 3, 4, 5});
    Punkte alle = {1, 2, 3, 4, 5};
    std::vector<std::thread> spiele;
    std::atomic<int> fehler = 0;
    for (int i = 0; i < 20; ++i) {
        alle.insert(alle.end(), {10 + i, 30 + i, 50 + i});
        spiele.emplace_back([&, i] {
            MeisterListe eigene(speicher());
            try {
                for (int p : {10 + i, 30 + i, 50 + i})
                    eigene.pruefeEintrag(
                        {QStringLiteral("Spiel%1").arg(i), kZafku, "06.12.2026", p});
            } catch (const LaufzeitFehler&) {
                ++fehler;
            }
        });
    }
    for (auto& spiel : spiele)
        spiel.join();
    EXPECT_EQ(fehler, 0);
    std::sort(alle.rbegin(), alle.rend());
    alle.resize(10);
    EXPECT_EQ(punkte(kZafku), alle);
}

INSTANTIATE_TEST_SUITE_P(BothStores, MeisterListeTest, ::testing::Values("SQLite", "PostgreSQL"),
                         [](const auto& info) { return info.param; });

// A server that accepts and, when it greets, answers the greeting as one without password
// or encryption would; after that it never says a word.
class StummerServer {
  public:
    explicit StummerServer(bool gruesst) {
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t l = sizeof a;
        if (::bind(fd_, reinterpret_cast<sockaddr*>(&a), l) != 0 || ::listen(fd_, 8) != 0 ||
            ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &l) != 0)
            std::abort();
        verbindung_ = QString("host=127.0.0.1 port=%1 user=zafku").arg(ntohs(a.sin_port));
        faden_ = std::thread([this, gruesst] {
            for (int k; (k = ::accept(fd_, nullptr, nullptr)) >= 0;) {
                kunden_.push_back(k);
                if (gruesst)
                    gruesse(k);
            }
        });
    }
    ~StummerServer() {
        ::shutdown(fd_, SHUT_RDWR);
        faden_.join();
        for (int k : kunden_)
            ::close(k);
        ::close(fd_);
    }
    const QString& verbindung() const { return verbindung_; }

  private:
    static void gruesse(int k) {
        for (;;) {
            uint32_t kopf[2];
            if (::recv(k, kopf, sizeof kopf, MSG_WAITALL) != sizeof kopf)
                return;
            // Encryption is declined; the startup message is answered "ready".
            if (ntohl(kopf[1]) == 80877103 || ntohl(kopf[1]) == 80877104) {
                ::send(k, "N", 1, MSG_NOSIGNAL);
                continue;
            }
            std::vector<char> rest(ntohl(kopf[0]) - sizeof kopf);
            ::recv(k, rest.data(), rest.size(), MSG_WAITALL);
            static const char bereit[] = {'R', 0, 0, 0, 8, 0, 0, 0, 0, 'Z', 0, 0, 0, 5, 'I'};
            ::send(k, bereit, sizeof bereit, MSG_NOSIGNAL);
            return;
        }
    }

    const int fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    QString verbindung_;
    std::vector<int> kunden_;
    std::thread faden_;
};

// In short lines, naming the players whose points are missing; the list shows the same.
TEST(MeisterStoerung, NamesTheStoreAndWhatIsWrong) {
    QTemporaryDir dir;
    const QString mdb = dir.filePath("Meister.mdb");
    const QString leer = dir.filePath("kein-server");
    const StummerServer stumm(false), gruss(true);
    const char* const kFremd = "CREATE TABLE Punkte (name TEXT, Wert INTEGER)";
    // Each store with the fault it is to name and what it names it by.
    using Fall = std::tuple<const char*, std::function<std::unique_ptr<MeisterSpeicher>()>,
                            const char*, QString>;
    const Fall faelle[] = {
        {"damaged file",
         [&] {
             schreibeDatei(mdb, QByteArray("SQLite format 3\0", 16) + QByteArray(4096, 'Z'));
             return std::make_unique<SqliteMeisterSpeicher>(mdb);
         },
         "beschädigt", mdb},
        {"table from another program",
         [&] {
             SqliteDatabase(mdb, SqliteDatabase::Zugriff::Schreiben).exec(kFremd);
             return std::make_unique<SqliteMeisterSpeicher>(mdb);
         },
         "Tabelle Punkte fehlen die Spalten Programm, Datum, Punkte.", mdb},
        {"server table from another program",
         [&] {
             leerePg((QByteArray("DROP TABLE IF EXISTS Punkte; ") + kFremd).constData());
             return std::make_unique<PgMeisterSpeicher>(pgServer().verbindung());
         },
         "hat eine Tabelle Punkte ohne die Spalten", pgServer().verbindung()},
        {"server not running",
         [&] { return std::make_unique<PgMeisterSpeicher>("host=" + leer + " user=zafku"); },
         "nicht erreichbar", "host=" + leer + " user=zafku"},
        {"server that stays silent",
         [&] { return std::make_unique<PgMeisterSpeicher>(stumm.verbindung(), 1, 1); },
         "antwortet nicht", stumm.verbindung()},
        {"server silent once it has greeted",
         [&] { return std::make_unique<PgMeisterSpeicher>(gruss.verbindung(), 1, 1); },
         "antwortet nicht", gruss.verbindung()},
        {"password in Vokra.ini",
         [&] { return std::make_unique<PgMeisterSpeicher>("postgresql://zafku:geheim@schule/z"); },
         "Kennwort", "Vokra.ini"},
    };
    SitzungsDaten daten;
    daten.nSpieler = 2;
    daten.spielerName = {"Anna", "Tim"};
    daten.punkte = {{{10, 0}, {20, 0}}};
    for (const auto& [was, speicher, erwartet, genannt] : faelle) {
        SCOPED_TRACE(was);
        QFile::remove(mdb);
        MeisterListe liste(speicher());
        const QString zeilen = liste.updateMeister(daten, "06.12.2026");
        EXPECT_FALSE(offen(mdb)) << "the file is let go after a failure too";
        for (const QString& zeile : zeilen.split(u'\r'))
            EXPECT_TRUE(zeile.size() <= 64 || !zeile.contains(u' ')) << zeile.toStdString();
        const QString meldung = QString(zeilen).replace(u'\r', u' ');
        EXPECT_TRUE(meldung.startsWith("Die Punkte von Anna und Tim ")) << meldung.toStdString();
        EXPECT_TRUE(meldung.contains(QString::fromUtf8(erwartet))) << meldung.toStdString();
        EXPECT_TRUE(meldung.contains(genannt)) << meldung.toStdString();
        EXPECT_FALSE(meldung.contains("geheim"));
        const QString gelesen = liste.zeigeListe().fehler;
        EXPECT_TRUE(gelesen.contains(QString::fromUtf8(erwartet))) << gelesen.toStdString();
    }
}

TEST(MeisterSpeicherWahl, VokraIniChoosesTheStore) {
    const QString lokal = QStringLiteral("Die Meisterliste %1/User/Meister.mdb");
    const std::pair<QStringList, QString> faelle[] = {
        {{"[Zafku]", "Server=host=anderswo"}, lokal},
        {{"[Meisterliste]", "Server=postgresql://lehrer@schulserver:5433/zafku"},
         "Der Meisterlisten-Server (host=schulserver port=5433 dbname=zafku user=lehrer)"},
        {{"[Meisterliste]", "server=host=schulserver password=geheim"},
         "Der Meisterlisten-Server (host=schulserver)"},
    };
    for (const auto& [ini, bezeichnung] : faelle) {
        TempHost host;
        host.writeHostFile("Vokra.ini", ini);
        EXPECT_EQ(oeffneMeisterSpeicher(host.path(), host.path() + "/User")->bezeichnung(),
                  bezeichnung.contains(u'%') ? bezeichnung.arg(host.path()) : bezeichnung);
    }
}

} // namespace
