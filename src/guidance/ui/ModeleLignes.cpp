/*
 * Connects the lines page to QML and to the real screen. Ecran implements the three interfaces the
 * page calls for dialogs, scene objects and number text, and the constructor hands it to
 * PageLignes as raw pointers. QML writes through the setters and buttons, which change the page's
 * state. The page answers through one shared callback, Notifier, which refreshes the cached rows
 * and emits the signals. BoucleFrame steps the page from construction until the destructor removes
 * the callback.
 */
#include "ModeleLignes.h"

#include "AffichageDesLignes.h"
#include "ArbreScene.h"
#include "BoucleFrame.h"
#include "MessageAlerte.h"
#include "MessageAlerteQuestion.h"
#include "Scene.h"

#include <QLocale>
#include <QVariantMap>
#include <QVector3D>

// The real panels, markers and number format behind the page's interfaces.
class ModeleLignes::Ecran : public IDialoguesLignes, public IObjetsLignes, public IFormatNombres
{
public:
    // Keeps a reference to the model that owns it, so the 3D layer is read from the model at each
    // call and a change of layer needs no update here.
    explicit Ecran(ModeleLignes& modele) : modele_(modele) {}

    void Alerte(const std::string& titre, const std::string& texte) override
    {
        MessageAlerte().MessageAlerteSimple(titre, texte);
    }
    std::function<int()> Question(const std::string& titre, const std::string& texte) override
    {
        // The returned function shares ownership of the panel, so the question stays alive for as
        // long as the page keeps the function to poll for the answer.
        auto q = std::make_shared<MessageAlerteQuestion>();
        q->ActiveMessageAlerteQuestion(titre, texte);
        return [q] { return q->OuiNon(); };
    }

    void PlacerMarqueur(const std::string& nom, const Vector3d& p) override
    {
        QObject* calque = modele_.calque_;
        // Other names are ignored, as is a call made while no layer is set.
        if (!calque || (nom != "A" && nom != "B"))
            return;
        // The height is fixed at 0.4 and p.y is not used: a point at x = 12, z = -5 goes to (12,
        // 0.4, -5).
        calque->setProperty(nom == "A" ? "positionA" : "positionB",
                            QVector3D(static_cast<float>(p.x), 0.4f, static_cast<float>(p.z)));
        if (QObject* m = Marqueur(nom))
            m->setProperty("visible", true);
        (nom == "A" ? a_ : b_) = true;
    }
    void Detruire(const std::string& nom) override
    {
        auto* affichage = Affichage();
        if (!affichage)
            return;
        // Lines are matched by objectName, and the loop goes on after a match, so several lines
        // sharing the name are all removed.
        const QString n = QString::fromStdString(nom);
        for (int numero : affichage->numerosConnus())
            if (QObject* l = affichage->ligne(numero); l && l->objectName() == n)
                affichage->SupprimerLigneEloigner(numero);
    }
    void ViderSaufLimite() override
    {
        if (auto* affichage = Affichage())
            affichage->ClearAllLines();
        // The markers are hidden, not destroyed, so PlacerMarqueur can show the same objects
        // again.
        for (const char* nom : {"A", "B"})
            if (QObject* m = Marqueur(nom))
                m->setProperty("visible", false);
        a_ = b_ = false;
    }
    int NombreEnfants() const override
    {
        auto* affichage = Affichage();
        // Counts the placed markers from the flags, not from the scene: with A placed, B not, and
        // three known lines, the result is 1 + 0 + 3 = 4.
        return (a_ ? 1 : 0) + (b_ ? 1 : 0) + (affichage ? static_cast<int>(affichage->numerosConnus().size()) : 0);
    }
    void OrienterMarqueurs(double cap) override
    {
        // An unchanged heading skips the search for the markers in the tree.
        if (cap == cap_)
            return;
        cap_ = cap;
        // The heading is negated on the Y axis and X stays at 90: a heading of 30 gives the
        // rotation (90, -30, 0).
        for (const char* nom : {"A", "B"})
            if (QObject* m = Marqueur(nom))
                m->setProperty("eulerRotation", QVector3D(90.0f, static_cast<float>(-cap), 0.0f));
    }

    std::optional<double> Lire(const std::string& texte) const override
    {
        bool ok = false;
        // Parses with the default locale, so under a French one "2,5" reads as 2.5. Text that is
        // not a number gives nullopt instead of 0.
        const double v = QLocale().toDouble(QString::fromStdString(texte), &ok);
        return ok ? std::optional<double>(v) : std::nullopt;
    }
    // QLocale's default format keeps six significant digits, so 12.3456789 is written as 12.3457
    // with the locale's own decimal sign.
    std::string Ecrire(double valeur) const override { return QLocale().toString(valeur).toStdString(); }

private:
    AffichageDesLignes* Affichage() const
    {
        // The display is looked up through the layer's property at each call, so no pointer to it
        // is kept here. Callers must handle null.
        QObject* calque = modele_.calque_;
        return calque ? qvariant_cast<AffichageDesLignes*>(calque->property("afficheur")) : nullptr;
    }
    QObject* Marqueur(const std::string& nom) const
    {
        QObject* calque = modele_.calque_;
        if (!calque)
            return nullptr;
        QObject* parent = qvariant_cast<QObject*>(calque->property("parentLignes"));
        return ArbreScene::DernierEnfantNomme(parent, QString::fromStdString(nom));
    }

    ModeleLignes& modele_;
    bool a_ = false;
    bool b_ = false;
    // A value no real heading takes, so the first call to OrienterMarqueurs gets past the equality
    // test.
    double cap_ = -1.0e300;
};

// ecran_ is built before the body runs because the page receives raw pointers to it.
ModeleLignes::ModeleLignes(QObject* parent) : QObject(parent), ecran_(std::make_unique<Ecran>(*this))
{
    PageLignes::Liens l;
    l.dialogues = ecran_.get();
    l.objets = ecran_.get();
    l.format = ecran_.get();
    // The link is looked up when called, not copied now, so Liens() may be filled after this
    // object is built. An empty link does nothing.
    l.couperAutoguidage = [] {
        if (liensHaut_.couperAutoguidage)
            liensHaut_.couperAutoguidage();
    };
    l.angleProchainVirageAZero = [] {
        if (liensHaut_.angleProchainVirageAZero)
            liensHaut_.angleProchainVirageAZero();
    };
    l.supprimerTourniere = [](bool a, bool b) {
        if (liensHaut_.supprimerTourniere)
            liensHaut_.supprimerTourniere(a, b);
    };
    // The page starts without a display; setCalque supplies it later.
    page_ = std::make_unique<PageLignes>(nullptr, std::move(l));
    auto notifier = [this] { Notifier(); };
    page_->changement = notifier;
    page_->onglets.changement = notifier;
    page_->sauvegardeLignes.changement = notifier;
    page_->sauvegardesSuppression.changement = notifier;
    // Without a link the answer is false, meaning no painting in progress.
    page_->sauvegardesSuppression.peintureEnCours = [] {
        return liensHaut_.peintureEnCours && liensHaut_.peintureEnCours();
    };
    page_->sauvegardesSuppression.sauvegarderTaches = [] {
        if (liensHaut_.sauvegarderTaches)
            liensHaut_.sauvegarderTaches();
    };
    page_->sauvegardesSuppression.supprimerTaches = [] {
        if (liensHaut_.supprimerTaches)
            liensHaut_.supprimerTaches();
    };
    // The page steps every frame, shown or not.
    idFrame_ = BoucleFrame::AjouterParFrame([this] { page_->Frame(); });
    instance_ = this;
}

ModeleLignes::~ModeleLignes()
{
    // The frame callback uses page_ through this, so it must be removed before the page is
    // destroyed.
    BoucleFrame::Retirer(idFrame_);
    // A newer instance may have taken the slot; it must not be cleared by the older one.
    if (instance_ == this)
        instance_ = nullptr;
    // Destroyed here while ecran_ and calque_ still exist, since the page holds pointers to
    // ecran_, which reads calque_.
    page_.reset();
}

void ModeleLignes::setCalque(QObject* calque)
{
    if (calque_ == calque)
        return;
    calque_ = calque;
    page_->Affichage(calque ? qvariant_cast<AffichageDesLignes*>(calque->property("afficheur")) : nullptr);
    emit changement();
}

void ModeleLignes::setInputDecalageLigne(const QString& texte)
{
    if (texte.toStdString() == page_->inputDecalageLigne)
        return;
    page_->inputDecalageLigne = texte.toStdString();
    emit changement();
}

void ModeleLignes::Notifier()
{
    // The rows are rebuilt and compared as values. The cache is replaced before rangsChanged is
    // emitted, so a binding that rereads rangs gets the new list.
    QVariantList r = LireRangs();
    if (r != rangs_)
    {
        rangs_ = std::move(r);
        emit rangsChanged();
    }
    emit changement();
}

QVariantList ModeleLignes::LireRangs() const
{
    QVariantList liste;
    for (const auto& r : page_->rangs)
    {
        QVariantMap m;
        m[QStringLiteral("nom")] = QString::fromStdString(r.Nom());
        // A row without droite is read through courbe with no further test, so each row must carry
        // one of the two.
        const double largeur = r.droite ? r.droite->largeur : r.courbe->largeur;
        m[QStringLiteral("largeur")] = QLocale().toString(largeur) + QStringLiteral(" mètres");
        m[QStringLiteral("bordure")] = QString::fromStdString(r.droite ? r.droite->bordure : r.courbe->bordure);
        m[QStringLiteral("typeLigne")] = r.droite ? r.droite->typeLigne : r.courbe->typeLigne;
        m[QStringLiteral("etat")] = QString::fromStdString(r.etat);
        m[QStringLiteral("surbrillance")] = r.surbrillance;
        liste.append(m);
    }
    return liste;
}

void ModeleLignes::setOngletsVisible(bool visible)
{
    if (visible == page_->onglets.visible)
        return;
    // Goes through the tab container's own methods, the same ones the page's buttons use, instead
    // of writing its visible flag.
    if (visible)
        page_->onglets.ActiverDessin();
    else
        page_->onglets.DesactiveCanvas();
}

void ModeleLignes::setBtnTourniereVisible(bool visible)
{
    if (visible == btnTourniereVisible_)
        return;
    btnTourniereVisible_ = visible;
    emit changement();
}

void ModeleLignes::setNomLigne(const QString& nom)
{
    if (nom.toStdString() == page_->sauvegardeLignes.inputNomLigne)
        return;
    page_->sauvegardeLignes.inputNomLigne = nom.toStdString();
    emit changement();
}

void ModeleLignes::setSsVisible(bool visible)
{
    if (visible == page_->sauvegardesSuppression.visible)
        return;
    // Opening sets the flag directly, while closing takes the same path as the cancel button.
    if (visible)
        page_->sauvegardesSuppression.visible = true;
    else
        page_->sauvegardesSuppression.Annuler();
    emit changement();
}

void ModeleLignes::setSsLignes(bool on)
{
    page_->sauvegardesSuppression.interrupteurLignes = on;
    emit changement();
}

void ModeleLignes::setSsTaches(bool on)
{
    page_->sauvegardesSuppression.interrupteurTaches = on;
    emit changement();
}

void ModeleLignes::nouvelleLigne(int genre)
{
    // Checked before the cast, so that a number from QML outside 0 to 2 never becomes a Genre.
    if (genre >= 0 && genre <= 2)
        page_->NouvelleLigne(static_cast<PageLignes::Genre>(genre));
}

void ModeleLignes::appuiRang(int index)
{
    // A negative index would turn into a huge unsigned one. The upper bound is not tested here.
    if (index >= 0)
        page_->AppuiRang(static_cast<std::size_t>(index));
}
