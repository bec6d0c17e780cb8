/*
 * Declares the bridge between a QML page and a wizard: one writable property, assistant, selects
 * the wizard, and the rest are read-only views of it. User actions go in through the invokable
 * methods, and their effect comes back through the single changement signal. Until assistant holds
 * a known name, the actions do nothing and the getters return defaults.
 */
#pragma once
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// A forward declaration is enough, as the class holds only a pointer; the wizard headers stay out
// of the files that include this one.
class AssistantPages;

// One wizard as its QML page sees it: the page shown, its title and buttons, and the page's
// content as plain lists (choices, fields, side buttons, slider, summary lines).
class PageAssistant : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // "vehicule" or "outil".
    Q_PROPERTY(QString assistant READ assistant WRITE setAssistant NOTIFY changement)
    Q_PROPERTY(bool ouvert READ ouvert NOTIFY changement)
    Q_PROPERTY(int page READ page NOTIFY changement)
    Q_PROPERTY(bool resume READ resume NOTIFY changement)
    Q_PROPERTY(QString titre READ titre NOTIFY changement)
    Q_PROPERTY(bool boutonSuivant READ boutonSuivant NOTIFY changement)
    Q_PROPERTY(bool boutonValider READ boutonValider NOTIFY changement)
    Q_PROPERTY(bool banniere READ banniere NOTIFY changement)
    Q_PROPERTY(QString texteBanniere READ texteBanniere NOTIFY changement)
    Q_PROPERTY(bool lignePointilles READ lignePointilles NOTIFY changement)
    Q_PROPERTY(bool apercu READ apercu NOTIFY changement)
    Q_PROPERTY(int vue READ vue NOTIFY changement)
    Q_PROPERTY(int deplacements READ deplacements NOTIFY changement)
    Q_PROPERTY(int generationApercu READ generationApercu NOTIFY changement)
    Q_PROPERTY(QString ligneCote READ ligneCote NOTIFY changement)
    Q_PROPERTY(double antenneX READ antenneX NOTIFY changement)
    Q_PROPERTY(double antenneZ READ antenneZ NOTIFY changement)
    // Maps: libelle, image, marque, actif, grise.
    Q_PROPERTY(QVariantList choix READ choix NOTIFY changement)
    Q_PROPERTY(int choixParLigne READ choixParLigne NOTIFY changement)
    // Maps: libelle, texte.
    Q_PROPERTY(QVariantList champs READ champs NOTIFY changement)
    Q_PROPERTY(QVariantList boutonsCote READ boutonsCote NOTIFY changement)
    Q_PROPERTY(bool curseur READ curseur NOTIFY changement)
    Q_PROPERTY(double curseurMin READ curseurMin NOTIFY changement)
    Q_PROPERTY(double curseurMax READ curseurMax NOTIFY changement)
    Q_PROPERTY(double curseurValeur READ curseurValeur NOTIFY changement)
    Q_PROPERTY(QString texteCurseur READ texteCurseur NOTIFY changement)
    // Maps: texte, page.
    Q_PROPERTY(QVariantList lignesResume READ lignesResume NOTIFY changement)
    Q_PROPERTY(QString imageResume READ imageResume NOTIFY changement)
    Q_PROPERTY(int pageImageResume READ pageImageResume NOTIFY changement)
    Q_PROPERTY(QString titrePage READ titrePage NOTIFY changement)
    // The edited implement's sections on the ground for the preview's own scene: maps x (left
    // edge, m, right positive), largeur, z (m behind the hitch, forward positive).
    Q_PROPERTY(QVariantList quadsSections READ quadsSections NOTIFY changement)

public:
    // Starts with no wizard attached; QML sets assistant afterwards.
    explicit PageAssistant(QObject* parent = nullptr);
    ~PageAssistant() override;

    Q_INVOKABLE void suivant();
    Q_INVOKABLE void precedent();
    Q_INVOKABLE void valider();
    Q_INVOKABLE void annuler();
    Q_INVOKABLE void choisir(int index);
    // Both field methods hand the text over as typed, as UTF-8; no number is parsed on this side.
    Q_INVOKABLE void champModifie(int champ, const QString& texte);
    Q_INVOKABLE void champTermine(int champ, const QString& texte);
    Q_INVOKABLE void boutonCote(int bouton);
    Q_INVOKABLE void changerCurseur(double valeur);
    Q_INVOKABLE void raccourci(int page);

    QString assistant() const { return nom_; }
    // Setting the same name again does nothing. Any other name detaches the present wizard, even
    // when the new name is unknown, and assistant() then still returns that unknown name.
    void setAssistant(const QString& nom);
    bool ouvert() const;
    // Also 0 when no wizard is attached, so read ouvert to tell the cases apart.
    int page() const;
    bool resume() const;
    QString titre() const;
    bool boutonSuivant() const;
    bool boutonValider() const;
    bool banniere() const;
    QString texteBanniere() const;
    bool lignePointilles() const;
    bool apercu() const;
    // -1 when no wizard is attached, unlike the other counters here, which fall back to 0.
    int vue() const;
    int deplacements() const;
    int generationApercu() const;
    QString ligneCote() const;
    double antenneX() const;
    double antenneZ() const;
    // The lists are built anew at each read, so a change made to one in QML never reaches the
    // wizard.
    QVariantList choix() const;
    int choixParLigne() const;
    QVariantList champs() const;
    QVariantList boutonsCote() const;
    bool curseur() const;
    double curseurMin() const;
    // Falls back to 100, with minimum and value at 0, so a slider bound before a wizard is
    // attached still has a valid range.
    double curseurMax() const;
    double curseurValeur() const;
    QString texteCurseur() const;
    QVariantList lignesResume() const;
    QString imageResume() const;
    // -1 when no wizard is attached, as 0 could be taken for a page number.
    int pageImageResume() const;
    QString titrePage() const;
    // Computed at each read from the record being edited, so it follows edits as soon as
    // changement is emitted.
    QVariantList quadsSections() const;

signals:
    // Notifies for every property above, so one emission re-evaluates each binding in use, lists
    // included.
    void changement();

private:
    // Clears the wizard's callback, then the pointer; harmless to call when nothing is attached.
    void Detacher();
    // Not owned: points to the shared object returned by Assistant(), or null when none is
    // selected.
    AssistantPages* a_ = nullptr;
    // The name as last requested; setAssistant compares against it to ignore repeats.
    QString nom_;
};
