/*
 * Exposes the state and buttons of PageLignes to QML as properties and invokable methods. The
 * getters read the page directly, apart from the row list, the layer and the headlands flag, which
 * this object stores. Button calls are forwarded to the page or its sub-objects, whose change
 * callback leads to Notifier and then to the signals. Calls going up to the terminal pass through
 * the static LiensHaut, which is shared by any instance and can be filled before one exists.
 */
#pragma once
#include "PageLignes.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

class AffichageDesLignes;

// The lines page as the screen sees it: the lines page, its tab container, its naming dialog
// and the save/delete dialog, with the real alert panels, the 3D layer's A and B markers and
// the tablet's number format. One per engine, alive from launch to exit.
class ModeleLignes : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // The 3D layer of passes (CalqueLignes): its display and its A and B markers.
    Q_PROPERTY(QObject* calque READ calque WRITE setCalque NOTIFY changement)

    Q_PROPERTY(bool panneauAB READ panneauAB NOTIFY changement)
    Q_PROPERTY(bool btnA READ btnA NOTIFY changement)
    Q_PROPERTY(bool btnB READ btnB NOTIFY changement)
    Q_PROPERTY(bool btnPause READ btnPause NOTIFY changement)
    Q_PROPERTY(int imagePause READ imagePause NOTIFY changement)
    Q_PROPERTY(bool panneauDecalage READ panneauDecalage NOTIFY changement)
    Q_PROPERTY(QString textNomLignePrincipal READ textNomLignePrincipal NOTIFY changement)
    Q_PROPERTY(QString textDistanceDeclageLigne READ textDistanceDeclageLigne NOTIFY changement)
    Q_PROPERTY(QString inputDecalageLigne READ inputDecalageLigne WRITE setInputDecalageLigne NOTIFY changement)
    Q_PROPERTY(bool chargerLesLignesDroite READ chargerLesLignesDroite NOTIFY changement)
    Q_PROPERTY(QVariantList rangs READ rangs NOTIFY rangsChanged)

    Q_PROPERTY(bool ongletsVisible READ ongletsVisible WRITE setOngletsVisible NOTIFY changement)
    Q_PROPERTY(QString ongletActif READ ongletActif NOTIFY changement)
    Q_PROPERTY(int boutonOnglet READ boutonOnglet NOTIFY changement)
    // The headlands tab is offered only while the active field has a boundary.
    Q_PROPERTY(bool btnTourniereVisible READ btnTourniereVisible WRITE setBtnTourniereVisible NOTIFY changement)

    Q_PROPERTY(bool nommageVisible READ nommageVisible NOTIFY changement)
    Q_PROPERTY(QString nomLigne READ nomLigne WRITE setNomLigne NOTIFY changement)
    Q_PROPERTY(int bordureMarquee READ bordureMarquee NOTIFY changement)

    Q_PROPERTY(bool ssVisible READ ssVisible WRITE setSsVisible NOTIFY changement)
    Q_PROPERTY(QString ssTitre READ ssTitre NOTIFY changement)
    Q_PROPERTY(QString ssMsg READ ssMsg NOTIFY changement)
    Q_PROPERTY(bool ssLignes READ ssLignes WRITE setSsLignes NOTIFY changement)
    Q_PROPERTY(bool ssTaches READ ssTaches WRITE setSsTaches NOTIFY changement)
    Q_PROPERTY(bool ssTachesVisible READ ssTachesVisible NOTIFY changement)

public:
    // The default argument lets the QML engine create the singleton itself, as QML_SINGLETON
    // requires a default constructor when there is no create function.
    explicit ModeleLignes(QObject* parent = nullptr);
    // Defined in the .cpp because Ecran is incomplete here and its unique_ptr needs the full type
    // to delete it.
    ~ModeleLignes() override;

    // The live one, or null (the shell and the other pages reach the page through it).
    static ModeleLignes* Instance() { return instance_; }
    // The reference is valid as long as this object lives. A field written through it does not
    // emit a signal by itself; QML sees the new value after the next changement.
    PageLignes& Page() { return *page_; }

    // Filled once by the terminal: calls into the layers above guidance.
    struct LiensHaut
    {
        // Each function in this struct may stay empty: the constructor's wrappers test it before
        // the call.
        std::function<void()> couperAutoguidage;
        std::function<void()> angleProchainVirageAZero;
        // The two flags are passed on unchanged and in the same order.
        std::function<void(bool, bool)> supprimerTourniere;
        // The save/delete dialog's task half: painted coverage present, the task overwritten
        // with it, the coverage erased with its live files.
        std::function<bool()> peintureEnCours;
        // Reached from the save/delete dialog through a wrapper, so replacing it takes effect at
        // the next call.
        std::function<void()> sauvegarderTaches;
        std::function<void()> supprimerTaches;
    };
    // Returned by reference to be filled in place. It is static, so its content outlives the
    // instance.
    static LiensHaut& Liens() { return liensHaut_; }

    // Becomes null by itself if the layer is destroyed, because calque_ is a QPointer.
    QObject* calque() const { return calque_; }
    // Also passes the layer's display to the page, or null when the layer is null. Setting the
    // same layer again does nothing.
    void setCalque(QObject* calque);

    // This getter and the similar ones below keep no copy, so QML rereads them when changement is
    // emitted.
    bool panneauAB() const { return page_->panneauAB; }
    bool btnA() const { return page_->btnA; }
    bool btnB() const { return page_->btnB; }
    bool btnPause() const { return page_->btnPause; }
    int imagePause() const { return page_->imagePause; }
    bool panneauDecalage() const { return page_->panneauDecalage; }
    // The page holds UTF-8 std::string text, converted at each read.
    QString textNomLignePrincipal() const { return QString::fromStdString(page_->textNomLignePrincipal); }
    QString textDistanceDeclageLigne() const { return QString::fromStdString(page_->textDistanceDeclageLigne); }
    QString inputDecalageLigne() const { return QString::fromStdString(page_->inputDecalageLigne); }
    // Writing the text already held emits nothing, which stops a two-way binding from looping.
    void setInputDecalageLigne(const QString& texte);
    bool chargerLesLignesDroite() const { return page_->chargerLesLignesDroite; }
    // Returns the list cached by the last Notifier, not the page's current rows, so it is empty
    // until the first notification.
    QVariantList rangs() const { return rangs_; }

    bool ongletsVisible() const { return page_->onglets.visible; }
    // True calls ActiverDessin and false calls DesactiveCanvas; a value equal to the current state
    // does nothing.
    void setOngletsVisible(bool visible);
    // Held by this object and not by the page, so whoever knows the active field must set it.
    bool btnTourniereVisible() const { return btnTourniereVisible_; }
    void setBtnTourniereVisible(bool visible);
    QString ongletActif() const { return QString::fromStdString(page_->onglets.ongletActif); }
    int boutonOnglet() const { return page_->onglets.boutonSelectionne; }

    bool nommageVisible() const { return page_->sauvegardeLignes.visible; }
    QString nomLigne() const { return QString::fromStdString(page_->sauvegardeLignes.inputNomLigne); }
    void setNomLigne(const QString& nom);
    // Asked of the naming dialog at each read instead of being stored.
    int bordureMarquee() const { return page_->sauvegardeLignes.BoutonMarque(); }

    bool ssVisible() const { return page_->sauvegardesSuppression.visible; }
    // Setting false cancels the dialog through Annuler instead of just hiding it.
    void setSsVisible(bool visible);
    QString ssTitre() const { return QString::fromStdString(page_->sauvegardesSuppression.textTitre); }
    QString ssMsg() const { return QString::fromStdString(page_->sauvegardesSuppression.textMsg); }
    bool ssLignes() const { return page_->sauvegardesSuppression.interrupteurLignes; }
    // Emits at each write, even when the value is the same.
    void setSsLignes(bool on);
    bool ssTaches() const { return page_->sauvegardesSuppression.interrupteurTaches; }
    void setSsTaches(bool on);
    bool ssTachesVisible() const { return page_->sauvegardesSuppression.tachesVisible; }

    // Buttons: 0 straight line, 1 curve, 2 path.
    Q_INVOKABLE void nouvelleLigne(int genre);
    // The button methods emit nothing themselves: the screen is refreshed when the page calls its
    // change callback.
    Q_INVOKABLE void boutonA() { page_->BoutonA(); }
    Q_INVOKABLE void boutonB() { page_->BoutonB(); }
    Q_INVOKABLE void playPause() { page_->PlayPause(); }
    Q_INVOKABLE void valider() { page_->BoutonValider(); }
    Q_INVOKABLE void supprimer() { page_->BoutonSupprimer(); }
    Q_INVOKABLE void sauvegarder() { page_->BoutonSauvegarder(); }
    Q_INVOKABLE void annuler() { page_->BoutonAnnuler(); }
    Q_INVOKABLE void modifier() { page_->BoutonModifier(); }
    Q_INVOKABLE void decalageGauche() { page_->BoutonDecalageGauche(); }
    Q_INVOKABLE void decalageDroite() { page_->BoutonDecalageDroite(); }
    Q_INVOKABLE void recentrage() { page_->BoutonRecentrage(); }
    // Negative indexes are ignored, so a list view with no current row (-1) can pass its index as
    // it is.
    Q_INVOKABLE void appuiRang(int index);
    Q_INVOKABLE void ongletLignes(bool droites) { page_->onglets.ActiveCanvasLignes(droites); }
    Q_INVOKABLE void ongletTourniere() { page_->onglets.ActiveCanvasTourniere(); }
    // Calls DesactiveCanvas without the test on the current state that setOngletsVisible(false)
    // makes.
    Q_INVOKABLE void fermerOnglets() { page_->onglets.DesactiveCanvas(); }
    Q_INVOKABLE void nommageBordure(const QString& cote) { page_->sauvegardeLignes.ChoisirBordure(cote.toStdString()); }
    Q_INVOKABLE void nommageValider() { page_->sauvegardeLignes.Valider(); }
    Q_INVOKABLE void nommageFermer() { page_->sauvegardeLignes.Fermer(); }
    Q_INVOKABLE void ssOuvrirSauvegardes() { page_->sauvegardesSuppression.OnClickSauvegardes(); }
    Q_INVOKABLE void ssOuvrirSuppression() { page_->sauvegardesSuppression.OnClickSupprimer(); }
    Q_INVOKABLE void ssValider() { page_->sauvegardesSuppression.Valider(); }
    // Same cancel as ssVisible = false, but changement is not emitted here; it depends on the
    // dialog's own callback.
    Q_INVOKABLE void ssAnnuler() { page_->sauvegardesSuppression.Annuler(); }

signals:
    // Shared by every property except rangs, so one emission makes QML reread them all. A property
    // added with this signal needs no signal of its own.
    void changement();
    // Only when the rows' content changed: the list is rebuilt from it.
    void rangsChanged();

private:
    bool btnTourniereVisible_ = false;
    // Nested so that it can read the private calque_, and defined in the .cpp to keep the panel
    // headers out of this one.
    class Ecran;
    // Must outlive page_, which holds raw pointers to it. Declaring it first makes it the last of
    // the two destroyed.
    std::unique_ptr<Ecran> ecran_;
    std::unique_ptr<PageLignes> page_;
    // QML owns the layer and may destroy it first; QPointer then reads as null instead of
    // dangling.
    QPointer<QObject> calque_;
    // Last rows sent to QML, kept so that Notifier can tell a real change from a mere refresh.
    QVariantList rangs_;
    QVariantList LireRangs() const;
    void Notifier();
    // Id given by BoucleFrame, needed to remove the callback. Real ids start at 1, so 0 matches
    // none.
    int idFrame_ = 0;
    static inline ModeleLignes* instance_ = nullptr;
    static inline LiensHaut liensHaut_;
};
