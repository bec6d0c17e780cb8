#pragma once
#include "Routine.h"

#include <QPointer>
#include <QQuickItem>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

class BoutonsClick;
class MessageAlerteQuestion;
#include "MessageSecurite.h"
class SauvegardeDernierChamp;

// The start menu, the item named "MenuDemarrage": new, load, continue/close field and
// settings, each behind the safety message the first time in a run; it also ends start-up
// by restoring the last implement and then the last vehicle. It lives from launch to exit;
// hiding it only hides its canvas.
class MenuDemarrage : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    // The container of menu pages: children "CanvasGestionChamps" and "CanvasParam".
    Q_PROPERTY(QQuickItem* transformCanvasMenus MEMBER transformCanvasMenus_)
    Q_PROPERTY(MessageSecurite* messageSecurite MEMBER messageSecurite_)
    // Parent of the close question; the main canvas when unset.
    Q_PROPERTY(QObject* parentDialogue MEMBER parentDialogue_)
    // Picture 0: the continue button as the close button; picture 1: as the continue button.
    Q_PROPERTY(QStringList spritesContierChamp MEMBER spritesContierChamp_)
    Q_PROPERTY(bool messageSecuValdier READ MessageSecuValdier NOTIFY etatChange)
    Q_PROPERTY(bool continuerChamp READ ContinuerChamp NOTIFY etatChange)

public:
    static constexpr const char* NomScene = "MenuDemarrage";
    static constexpr const char* TexteEcraserTache = "Voulez vous ecraser le travail en cours dans le travail  << ";
    static constexpr const char* TexteSupprimerTache =
        "La tâche en cours va être supprimer définitivement\r\nVoulez-vous continuer ?";

    explicit MenuDemarrage(QQuickItem* parent = nullptr);
    ~MenuDemarrage() override;

    Q_INVOKABLE void OnActiveMenu();
    Q_INVOKABLE void OnClickActiveCanvas();
    Q_INVOKABLE void ActiveMenuOnglet(bool ajoutChamp);

    // The four actions, each behind the safety gate, and the close and back actions.
    Q_INVOKABLE void OnClickNouveauChamp();
    Q_INVOKABLE void OnClickChargerChamp();
    Q_INVOKABLE void OnClickContinuerChamp();
    Q_INVOKABLE void OnClickParametres();
    Q_INVOKABLE void OnClickFermerChamp();
    Q_INVOKABLE void OnClickRetourChamp();

    bool MessageSecuValdier() const { return messageSecuValdier_; }
    bool ContinuerChamp() const { return continuerChamp_; }
    const std::optional<SauvegardeDernierChamp>& DernierChamp() const;

    // The live start menu, or none.
    static MenuDemarrage* Instance() { return instance_; }

signals:
    void etatChange();

protected:
    void componentComplete() override;

private:
    Routine Demarrage();
    Routine Porte(void (MenuDemarrage::*action)());
    Routine QuestionFermer();
    void NouveauChamp();
    void ChargerChamp();
    void ContinuerChampAction();
    void Parametres();
    void Lier();
    void ReinitialiserBouton();
    void LibelleContinuer(const QString& texte);
    void ImageContinuer(int index);
    void MontrerPagesMenus(const QString& nomEnfant);
    QObject* ParentDialogue() const;

    QPointer<QQuickItem> transformCanvasMenus_;
    QPointer<MessageSecurite> messageSecurite_;
    QPointer<QObject> parentDialogue_;
    QStringList spritesContierChamp_;

    QPointer<BoutonsClick> btnNouveauChamp_, btnChargerChamp_, btnContinuerChamp_, btnParametres_, btnRetourChamp_;
    std::unique_ptr<std::optional<SauvegardeDernierChamp>> sauvegardeDernierChamp_;
    bool continuerChamp_ = false;
    bool messageSecuValdier_ = false;
    bool msgPresent_ = false;
    bool questionEnCours_ = false;
    std::unique_ptr<MessageAlerteQuestion> question_;
    GestionnaireRoutines routines_;

    static inline MenuDemarrage* instance_ = nullptr;
};
