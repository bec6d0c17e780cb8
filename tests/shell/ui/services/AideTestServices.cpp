#include "DateHeureSimule.h"
#include "DossierApplication.h"
#include "GsmSimule.h"
#include "LiensServices.h"
#include "ReglagesMaj.h"
#include "ServeurHttpsFactice.h"
#include "Log.h"
#include "MajSimule.h"
#include "ServicesTabletteSimules.h"
#include "UtilitairesSimules.h"
#include "WifiSimule.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QObject>
#include <QQmlEngine>
#include <QTcpServer>
#include <QTemporaryDir>

// What the pages' window test needs: the simulated services, what they were asked, and every
// line the log sink received.
class AideTestServices : public QObject
{
    Q_OBJECT
public:
    // Registered before the window loads, so the pages find them at their creation.
    static inline ServicesTabletteSimules::Services services_;
    static inline QString* journal_ = new QString; // kept to the very end: the log writes until exit
    Q_INVOKABLE int nombre(const QString& service, const QString& methode) const
    {
        const JournalAppels* j = Journal(service);
        return j ? j->Nombre(methode.toStdString()) : -1;
    }
    // The i-th argument of the last such call as text; "<absent>" for no value.
    Q_INVOKABLE QString argument(const QString& service, const QString& methode, int i) const
    {
        const JournalAppels* j = Journal(service);
        const auto* a = j ? j->Dernier(methode.toStdString()) : nullptr;
        if (!a || i < 0 || i >= static_cast<int>(a->arguments.size()))
            return QStringLiteral("<aucun appel>");
        if (std::holds_alternative<std::monostate>(a->arguments[static_cast<std::size_t>(i)]))
            return QStringLiteral("<absent>");
        return QString::fromStdString(ValeursPlugin::EnTexte(a->arguments[static_cast<std::size_t>(i)]));
    }
    Q_INVOKABLE bool journalContient(const QString& t) const { return journal_->contains(t); }
    // A local update server listing a newer version, trusted through the settings; false when
    // openssl or the server fails.
    Q_INVOKABLE bool demarrerServeur()
    {
        static QTemporaryDir dossier;
        if (!ServeurHttpsFactice::GenererCertificat(dossier.path()))
            return false;
        serveur_ = std::make_unique<ServeurHttpsFactice>();
        if (!serveur_->Demarrer(dossier.filePath("cert.pem"), dossier.filePath("cle.pem")))
            return false;
        serveur_->Repondre(200, R"({"Items":[{"nom":"tarnis_0.3.0.apk","date":"","description":"Guidage plus fin"},
                                           {"nom":"tarnis_0.2.0.apk","date":"","description":"Avant"},
                                           {"nom":"tarnis_B0.4.0.apk","date":"","description":"Essai"}]})");
        ReglagesMaj::Definir("https://127.0.0.1:" + std::to_string(serveur_->Port()),
                             dossier.filePath("cert.pem").toStdString(), "4821");
        return true;
    }
    // Names and descriptions holding markup, from the network, the update list and the stick;
    // the description's picture points at a local plain-http server that counts who calls it.
    Q_INVOKABLE bool textesAvecBalises()
    {
        espion_ = std::make_unique<QTcpServer>();
        if (!serveur_ || !espion_->listen(QHostAddress::LocalHost))
            return false;
        QObject::connect(espion_.get(), &QTcpServer::newConnection, espion_.get(), [this] {
            while (auto* s = espion_->nextPendingConnection())
            {
                ++appelsEspion_;
                s->deleteLater();
            }
        });
        const QString image = QStringLiteral("<img src=\"http://127.0.0.1:%1/v.png\">").arg(espion_->serverPort());
        QJsonArray items;
        items.append(QJsonObject{{"nom", "tarnis_0.3.0.apk"}, {"date", ""}, {"description", "Guidage"}});
        items.append(QJsonObject{{"nom", "tarnis_0.2.0.apk"}, {"date", ""}, {"description", image + "<b>Avant</b>"}});
        serveur_->Repondre(200, QJsonDocument(QJsonObject{{"Items", items}}).toJson());
        services_.wifi->disponibles = "<b>Piege</b>;3,Maison;2";
        return true;
    }
    Q_INVOKABLE void fichiersUsb(const QStringList& noms)
    {
        services_.maj->usb.clear();
        for (const QString& n : noms)
            services_.maj->usb.push_back(n.toStdString());
    }
    Q_INVOKABLE int appelsEspion() const { return appelsEspion_; }
    Q_INVOKABLE int requetesServeur() const { return serveur_ ? serveur_->Requetes().size() : 0; }
    // Where a page's grab is kept for a look after the run: the build tree.
    Q_INVOKABLE QString capture(const QString& nom) const { return QStringLiteral(TARNIS_CAPTURES "/") + nom; }

private:
    std::unique_ptr<ServeurHttpsFactice> serveur_;
    std::unique_ptr<QTcpServer> espion_;
    int appelsEspion_ = 0;
    const JournalAppels* Journal(const QString& s) const
    {
        if (s == QLatin1String("wifi"))
            return &services_.wifi->journal;
        if (s == QLatin1String("gsm"))
            return &services_.gsm->journal;
        if (s == QLatin1String("dateHeure"))
            return &services_.dateHeure->journal;
        if (s == QLatin1String("maj"))
            return &services_.maj->journal;
        return nullptr;
    }
};

namespace
{
void Preparer()
{
    static QTemporaryDir dossier;
    DossierApplication::Definir(dossier.path().toStdString());
    QCoreApplication::setApplicationVersion(QStringLiteral("0.1.0"));
    Log::Silencieux(true);
    AideTestServices::services_ = ServicesTabletteSimules::Enregistrer();
    // The whole utilities package: the settings home page asks it for root mode too.
    static auto utilitaires = UtilitairesSimules::Enregistrer();
    Log::AjouterSortie([](const Log::Ligne& l) { *AideTestServices::journal_ += QString::fromStdString(l.texte) + '\n'; });
    LiensServices::Brancher();
    qmlRegisterSingletonType<AideTestServices>("TarnisTest.Services", 1, 0, "AideServices",
                                               [](QQmlEngine*, QJSEngine*) -> QObject* { return new AideTestServices; });
}
} // namespace
Q_COREAPP_STARTUP_FUNCTION(Preparer)

#include "AideTestServices.moc"
