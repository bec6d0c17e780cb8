/*
 * Copies CanvasCan's state into Qt values for the page and passes its clicks and choices back.
 * Actualiser runs after each frame and after each action, and sends one signal for the whole set
 * when something differs. Without a principal canvas, actions change nothing and the page shows
 * empty lists with the default texts.
 */
#include "PageCan.h"

#include "BoucleFrame.h"
#include "CanvasCan.h"

namespace
{
QStringList Liste(const std::vector<std::string>& textes)
{
    QStringList l;
    for (const auto& t : textes)
        l.append(QString::fromStdString(t));
    return l;
}
} // namespace

PageCan::PageCan(QObject* parent) : QObject(parent)
{
    // After the frame's work, so that what the manager did in this frame shows at once.
    rappel_ = BoucleFrame::AjouterApresDessin([this] { Actualiser(); });
    Actualiser();
}

PageCan::~PageCan() { BoucleFrame::Retirer(rappel_); }

void PageCan::clicBouton()
{
    if (auto* c = CanvasCan::Principal())
        c->ClicBouton();
    // Refreshes at once, so the page does not wait for the next frame to show the result.
    Actualiser();
}

void PageCan::choisirSerie(int index)
{
    if (auto* c = CanvasCan::Principal())
        c->ChoisirSerie(index);
    Actualiser();
}

void PageCan::choisirCanbus(int index)
{
    if (auto* c = CanvasCan::Principal())
        c->ChoisirCanbus(index);
    Actualiser();
}

void PageCan::Actualiser()
{
    const CanvasCan* c = CanvasCan::Principal();
    const QStringList serie = c ? Liste(c->OptionsSerie()) : QStringList();
    const QStringList canbus = c ? Liste(c->OptionsCanbus()) : QStringList();
    const int choixSerie = c ? c->ChoixSerie() : 0;
    const int choixCanbus = c ? c->ChoixCanbus() : 0;
    const QString info = c ? QString::fromStdString(c->TextInfoCan()) : QString();
    const QString port = QString::fromStdString(c ? c->TextPortCan() : CanvasCan::TexteDeconnecte);
    const QString bouton = QString::fromStdString(c ? c->TexteBouton() : CanvasCan::TexteConnexion);
    const bool connecte = c && c->CanPret();
    // Without this test the signal would go out every frame. A new displayed value must join both
    // this comparison and the assignments below, or its changes go unnoticed.
    if (serie == optionsSerie_ && canbus == optionsCanbus_ && choixSerie == choixSerie_ && choixCanbus == choixCanbus_ &&
        info == textInfoCan_ && port == textPortCan_ && bouton == texteBouton_ && connecte == connecte_)
        return;
    // All values are stored before the signal, so a receiver never reads a mix of old and new.
    optionsSerie_ = serie;
    optionsCanbus_ = canbus;
    choixSerie_ = choixSerie;
    choixCanbus_ = choixCanbus;
    textInfoCan_ = info;
    textPortCan_ = port;
    texteBouton_ = bouton;
    connecte_ = connecte;
    emit etatChanged();
}
