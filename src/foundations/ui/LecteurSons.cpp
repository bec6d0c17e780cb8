/*
 * Loads a clip by name, amplifies it and plays it through a temporary QSoundEffect. Jouer resolves
 * and decodes the clip, then either hands it to the sink set by DefinirSortie or writes it to a
 * temporary WAV file for Qt to play. One shared Etat holds the sink, the files already written,
 * the clips already reported and the number of live players. Each player deletes itself, which
 * gives its slot back.
 */
#include "LecteurSons.h"

#include "FichierWav.h"
#include "GestionSon.h"
#include "Log.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMediaDevices>
#include <QSaveFile>
#include <QSoundEffect>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include <map>
#include <memory>
#include <set>

namespace
{
// At most this many clips at once; a burst of presses does not pile up players.
constexpr int LecteursMax = 8;

// fichiersAmplifies and signales are keyed by the clip name as the caller gave it, not by the
// resolved path. The temporary folder is created at the first write and removed along with this
// state.
struct Etat
{
    std::function<void(const ClipAudio&)> sortie;
    std::map<std::string, QString> fichiersAmplifies;
    std::set<std::string> signales;
    std::unique_ptr<QTemporaryDir> dossier;
    int lecteurs = 0;
};
Etat& E()
{
    static Etat e;
    return e;
}

QString Chemin(const std::string& clip)
{
    QString c = QString::fromStdString(clip);
    // Dropping "qrc" turns "qrc:/a.wav" into ":/a.wav", the form QFile understands.
    if (c.startsWith(QStringLiteral("qrc:")))
        return c.mid(3);
    // An existing file wins over a resource of the same name. Otherwise
    // "Sons/Boutons/ShortPressDefault" becomes ":/Sons/Boutons/ShortPressDefault.wav".
    if (c.startsWith(QStringLiteral(":/")) || QFile::exists(c))
        return c;
    QString ressource = QStringLiteral(":/") + c;
    return ressource.endsWith(QStringLiteral(".wav")) ? ressource : ressource + QStringLiteral(".wav");
}

void SignalerUneFois(const std::string& clip, const std::string& raison)
{
    // insert reports whether the name was new, so a button pressed repeatedly logs its missing
    // clip once.
    if (E().signales.insert(clip).second)
        Log::Avertissement("[Son] " + raison + " : " + clip);
}

// The amplified copy is written once per clip and replayed from there.
QString FichierAmplifie(const std::string& clip, const ClipAudio& amplifie)
{
    auto& e = E();
    auto it = e.fichiersAmplifies.find(clip);
    if (it != e.fichiersAmplifies.end())
        return it->second;
    if (!e.dossier)
        e.dossier = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/tarnis-sons-XXXXXX"));
    if (!e.dossier->isValid())
        return {};
    // Files are named 0.wav, 1.wav and so on from the map size. A failed write adds no entry, so
    // its number is taken again next time.
    QString chemin = e.dossier->filePath(QString::number(e.fichiersAmplifies.size()) + QStringLiteral(".wav"));
    // QSaveFile puts the file in place only at commit, so a partial write never leaves a truncated
    // sound under this name.
    QSaveFile f(chemin);
    auto octets = FichierWav::Ecrire(amplifie);
    if (!f.open(QIODevice::WriteOnly) ||
        f.write(reinterpret_cast<const char*>(octets.data()), qint64(octets.size())) != qint64(octets.size()) ||
        !f.commit())
        return {};
    e.fichiersAmplifies[clip] = chemin;
    return chemin;
}
} // namespace

std::optional<ClipAudio> LecteurSons::Charger(const std::string& clip)
{
    QFile f(Chemin(clip));
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray octets = f.readAll();
    // The view points into octets, which lives until the decoding has finished.
    return FichierWav::Lire(std::string_view(octets.constData(), std::size_t(octets.size())), clip);
}

void LecteurSons::Jouer(const std::string& clip)
{
    auto& e = E();
    auto source = Charger(clip);
    if (!source)
    {
        SignalerUneFois(clip, "Son introuvable");
        return;
    }
    ClipAudio amplifie = GestionSon::AmplifyClip(*source, GestionSon::MultiplicateurBoutons);
    // The sink is served before the device checks, so it receives clips even without an
    // application object or an audio output.
    if (e.sortie)
    {
        e.sortie(amplifie);
        return;
    }
    // The application object will own the player. Beyond the limit, or with no output device, the
    // press is silent and nothing is logged.
    if (!QCoreApplication::instance() || e.lecteurs >= LecteursMax || QMediaDevices::audioOutputs().isEmpty())
        return;
    QString chemin = FichierAmplifie(clip, amplifie);
    if (chemin.isEmpty())
    {
        SignalerUneFois(clip, "Son non préparé");
        return;
    }
    auto* effet = new QSoundEffect(QCoreApplication::instance());
    ++e.lecteurs;
    // Counting down on destruction covers every way a player ends: finished, failed or timed out.
    QObject::connect(effet, &QObject::destroyed, [] { --E().lecteurs; });
    // Not playing while still loading only means that it has not started, so the player is kept in
    // that case.
    QObject::connect(effet, &QSoundEffect::playingChanged, effet, [effet] {
        if (!effet->isPlaying() && effet->status() != QSoundEffect::Loading)
            effet->deleteLater();
    });
    QObject::connect(effet, &QSoundEffect::statusChanged, effet, [effet] {
        if (effet->status() == QSoundEffect::Error)
            effet->deleteLater();
    });
    // A player whose output never starts must not hold its slot forever.
    QTimer::singleShot(5000, effet, &QObject::deleteLater);
    // The source is set after the handlers are connected, so a status change it causes straight
    // away is not missed.
    effet->setSource(QUrl::fromLocalFile(chemin));
    effet->play();
}

void LecteurSons::DefinirSortie(std::function<void(const ClipAudio&)> sortie) { E().sortie = std::move(sortie); }

// Clears the sink and the reported names, so a missing clip is logged again. Amplified files and
// running players are kept.
void LecteurSons::Reinitialiser()
{
    E().sortie = {};
    E().signales.clear();
}
