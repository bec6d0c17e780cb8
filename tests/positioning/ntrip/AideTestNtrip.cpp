#include "CasterFactice.h"
#include "CheminsSauvegarde.h"
#include "DepotNtrip.h"
#include "DossierApplication.h"
#include "Log.h"

#include <QCoreApplication>
#include <QObject>
#include <QQmlEngine>
#include <QTemporaryDir>

#include <memory>

// What the NTRIP page's QML test needs around the page: a data folder of its own, a fake
// caster on loopback and a look at the stored profiles.
class AideTestNtrip : public QObject
{
    Q_OBJECT
public:
    // Starts a caster that accepts and stays silent; the test answers by hand. Its port.
    Q_INVOKABLE int demarrerCaster()
    {
        caster_ = std::make_unique<CasterFactice>();
        return caster_->Demarrer() ? caster_->Port() : -1;
    }
    Q_INVOKABLE int connexionsCaster() const { return caster_ ? caster_->NombreConnexions() : 0; }
    // On the newest connection, once its request has arrived.
    Q_INVOKABLE QString requete() const { return caster_ ? QString::fromUtf8(caster_->Requete(Derniere())) : QString(); }
    Q_INVOKABLE void envoyer(const QString& octets) { caster_->Envoyer(Derniere(), octets.toUtf8()); }
    Q_INVOKABLE void fermer() { caster_->Fermer(Derniere()); }
    Q_INVOKABLE int nombreProfils() const { return DepotNtrip::Nombre(); }
    Q_INVOKABLE QString motDePasse(int i) const
    {
        const auto liste = DepotNtrip::ChargerListe();
        return i >= 0 && i < static_cast<int>(liste.size())
                   ? QString::fromStdString(liste[static_cast<std::size_t>(i)].motDePasse)
                   : QStringLiteral("<absent>");
    }

private:
    int Derniere() const { return caster_->NombreConnexions() - 1; }

    std::unique_ptr<CasterFactice> caster_;
};

namespace
{
QTemporaryDir* Dossier()
{
    static QTemporaryDir dossier;
    return &dossier;
}

void Preparer()
{
    // Fresh saves on every run, before the page reads them.
    DossierApplication::Definir(Dossier()->path().toStdString());
    CheminsSauvegarde::Reinitialiser();
    Log::Silencieux(true);
    qmlRegisterSingletonType<AideTestNtrip>("TarnisTest.Ntrip", 1, 0, "AideNtrip",
                                            [](QQmlEngine*, QJSEngine*) -> QObject* { return new AideTestNtrip; });
}
} // namespace
Q_COREAPP_STARTUP_FUNCTION(Preparer)

#include "AideTestNtrip.moc"
