/*
 * Connects the headlands logic to QML. Calls from the screen go to logique_, and its results come
 * back by two ways: the changement callback, which Actualiser turns into property signals, and
 * Relais, which hands drawing calls to the display set at that moment. The constructor also
 * supplies callbacks that reach the lines page through the static pageLignes, the progress dialog
 * in the scene and this object's own signals. The logic holds a plain pointer to relais_, so the
 * relay has to outlive it.
 */
#include "CanvasTourniere.h"

#include "AffichageDesLignes.h"
#include "FournisseurImages.h"
#include "LogiqueCanvasTourniere.h"
#include "Scene.h"

#include <QImage>
#include <QQmlEngine>
#include <QQuick3DObject>

// The display the page was given, or nothing while it has none.
class CanvasTourniere::Relais : public IAfficheurDeLignes
{
public:
    // Becomes null by itself when the display is destroyed, so the logic can keep one fixed relay
    // pointer while displays come and go.
    QPointer<AffichageDesLignes> cible;
    void AfficherNouvelleLignes(const LigneVector3d& l) override
    {
        if (cible)
            cible->AfficherNouvelleLignes(l);
    }
    void AfficherLigneEnCour(int n) override
    {
        if (cible)
            cible->AfficherLigneEnCour(n);
    }
    void AfficherLigneTemporaire(const LigneVector3d& l) override
    {
        if (cible)
            cible->AfficherLigneTemporaire(l);
    }
    void AfficherLigneSimulation(const LigneVector3d& l) override
    {
        if (cible)
            cible->AfficherLigneSimulation(l);
    }
    void SupprimerLigneEloigner(int n) override
    {
        if (cible)
            cible->SupprimerLigneEloigner(n);
    }
    void AfficherLigneTourniere(int n) override
    {
        if (cible)
            cible->AfficherLigneTourniere(n);
    }
    void AfficherAnneauTourniere(const LigneVector3d& l) override
    {
        if (cible)
            cible->AfficherAnneauTourniere(l);
    }
    void AfficherLigneLimite(const std::vector<Vector3d>& p) override
    {
        if (cible)
            cible->AfficherLigneLimite(p);
    }
};

namespace
{
QString Q(const std::string& s)
{
    return QString::fromStdString(s);
}
} // namespace

CanvasTourniere::CanvasTourniere(QObject* parent) : QObject(parent), relais_(std::make_unique<Relais>())
{
    LogiqueCanvasTourniere::Liens liens;
    // pageLignes is read at each call rather than copied here, so handlers installed after this
    // object is built are still found.
    liens.supprimerLesLignes = [](bool a, bool b)
    {
        if (auto& f = LogiqueCanvasTourniere::pageLignes.supprimerLesLignes)
            f(a, b);
    };
    liens.sauvegarderLigne = [](bool a, bool b) -> std::function<bool()>
    {
        if (auto& f = LogiqueCanvasTourniere::pageLignes.sauvegarderLigne)
            return f(a, b);
        // With no handler the result is an empty function; calling one throws
        // std::bad_function_call, so the receiver has to test it first.
        return {};
    };
    liens.desactiveCanvas = [this]
    {
        if (auto& f = LogiqueCanvasTourniere::pageLignes.desactiveCanvas)
            f();
        // Emitted even when the lines page has installed no handler, and after that handler when
        // there is one.
        emit valider();
    };
    liens.detruireLimiteInterrieure = [this] { DetruireLimite(); };
    liens.detruireLignes = [this]
    {
        if (relais_->cible)
            relais_->cible->ClearAllLines();
        DetruireLimite();
    };
    // The system's progress dialog, when the window has one.
    auto dialogue = [] { return Scene::Trouver("CanvasChargement"); };
    // The dialog is looked up at each call, so it may appear or vanish between two. invokeMethod
    // matches the name and argument types at run time: renaming Afficher on the other side would
    // still compile, and the call would just fail.
    liens.afficherProgression = [dialogue](const std::string& titre, const std::string& message)
    {
        if (QObject* d = dialogue())
            QMetaObject::invokeMethod(d, "Afficher", Q_ARG(QString, Q(titre)), Q_ARG(QString, Q(message)));
    };
    liens.progression = [dialogue](double ratio, const std::string& message)
    {
        if (QObject* d = dialogue())
            QMetaObject::invokeMethod(d, "SetProgress", Q_ARG(double, ratio), Q_ARG(QString, Q(message)));
    };
    liens.masquerProgression = [dialogue]
    {
        if (QObject* d = dialogue())
            QMetaObject::invokeMethod(d, "Masquer");
    };
    logique_ = std::make_unique<LogiqueCanvasTourniere>(relais_.get(), std::move(liens));
    // Set once logique_ is assigned, because Actualiser dereferences it.
    logique_->changement = [this] { Actualiser(); };
}

CanvasTourniere::~CanvasTourniere()
{
    // reset() nulls the pointer before it deletes the logic, so a change reported during that
    // deletion would make Actualiser dereference null. Dropping the callback first prevents it.
    logique_->changement = nullptr;
    logique_.reset();
}

// Finds the inner limit by object name among the children of the display's transform parent, and
// does nothing without a display or a parent.
void CanvasTourniere::DetruireLimite()
{
    QObject* parent = relais_->cible ? relais_->cible->transformParent() : nullptr;
    if (!parent)
        return;
    const QString nom = QStringLiteral("Limite_interrieure");
    for (QObject* enfant : parent->children())
        if (enfant->objectName() == nom)
        {
            // deleteLater waits for the event loop, so the node is hidden and taken out of the 3D
            // scene at once. The deferred deletion also keeps the child list unchanged while the
            // loop walks it.
            enfant->setProperty("visible", false);
            if (auto* noeud = qobject_cast<QQuick3DObject*>(enfant))
                noeud->setParentItem(nullptr);
            // Without its name, the dying node can't be matched by another search before it is
            // really deleted.
            enfant->setObjectName(QString());
            enfant->deleteLater();
        }
}

void CanvasTourniere::Actualiser()
{
    // The picture is converted only when its version moved, since this method also runs for plain
    // text changes.
    if (logique_->versionImage != versionImage_)
    {
        versionImage_ = logique_->versionImage;
        // Emptied first, so a missing or invalid picture leaves no stale one on screen.
        image_.clear();
        if (logique_->image && logique_->image->Valide())
        {
            const ImageRgba& i = *logique_->image;
            // vue only borrows the logic's pixels, at 4 bytes each (a 100 pixel wide picture has
            // 400 byte rows). The copy() below gives the provider an image that doesn't depend on
            // that buffer.
            const QImage vue(i.pixels.data(), i.largeur, i.hauteur, i.largeur * 4, QImage::Format_RGBA8888);
            if (auto* f = FournisseurImages::De(qmlEngine(this)))
                image_ = f->Publier(vue.copy());
        }
    }
    emit changed();
    // Compared with the last text announced: if the logic still holds "3" after a refresh, changed
    // is emitted but inputNbTourniereChanged is not.
    const QString saisie = inputNbTourniere();
    if (saisie != inputNbTourniere_)
    {
        inputNbTourniere_ = saisie;
        emit inputNbTourniereChanged();
    }
}

AffichageDesLignes* CanvasTourniere::afficheur() const
{
    return relais_->cible;
}
void CanvasTourniere::setAfficheur(AffichageDesLignes* afficheur)
{
    if (relais_->cible == afficheur)
        return;
    // Redirects later calls only; what the previous display already shows is neither moved nor
    // cleared here.
    relais_->cible = afficheur;
    emit afficheurChanged();
}
QString CanvasTourniere::textNbTourniere() const
{
    return Q(logique_->textNbTourniere);
}
QString CanvasTourniere::textTourniere() const
{
    return Q(logique_->textTourniere);
}
QString CanvasTourniere::textSurfaceTourniere() const
{
    return Q(logique_->textSurfaceTourniere);
}
QString CanvasTourniere::textSurfaceInterrieur() const
{
    return Q(logique_->textSurfaceInterrieur);
}
QString CanvasTourniere::textSurfaceTotale() const
{
    return Q(logique_->textSurfaceTotale);
}
QString CanvasTourniere::inputNbTourniere() const
{
    return Q(logique_->inputNbTourniere);
}
bool CanvasTourniere::limiteTourniere() const
{
    return logique_->toggleSwitchLimiteTourniere;
}
int CanvasTourniere::nbTourniere() const
{
    return logique_->nbTourniere;
}
int CanvasTourniere::nbTourniereInput() const
{
    return logique_->nbTourniereInput;
}
bool CanvasTourniere::enCours() const
{
    return logique_->AppliquerEnCours();
}

void CanvasTourniere::Init()
{
    logique_->Init();
}
void CanvasTourniere::OnEndEditValue(const QString& text)
{
    logique_->OnEndEditValue(text.toStdString());
    // Refreshes directly instead of relying on changement. A second refresh is harmless: the
    // picture version already matches, so only changed is emitted again.
    Actualiser();
}
void CanvasTourniere::OnClickToggleSwitchNbTourniere()
{
    logique_->OnClickToggleSwitchNbTourniere();
}
void CanvasTourniere::OnClickToggleSwitchAppliquerNbLimite()
{
    logique_->OnClickToggleSwitchAppliquerNbLimite();
}
void CanvasTourniere::SupprimerTourniere(bool initOrigine, bool supprimerLignes)
{
    logique_->SupprimerTourniere(initOrigine, supprimerLignes);
}
void CanvasTourniere::OnClickValider()
{
    // valider is not emitted here; it leaves through the desactiveCanvas callback when the logic
    // calls it.
    logique_->OnClickValider();
}
