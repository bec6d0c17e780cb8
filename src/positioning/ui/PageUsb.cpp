/*
 * Connects QML to the USB page object. User actions are forwarded to that object and then run
 * Rafraichir, which is also registered as a frame callback. It compares the page's version and
 * connection state with the last ones seen and emits vueChanged only on a difference.
 */
#include "PageUsb.h"

#include "BoucleFrame.h"

#include <QVariantMap>

PageUsb::PageUsb(QObject* parent) : QObject(parent)
{
    if (!CanvasPeripheriquesUsb::Instance())
        propre_ = std::make_unique<CanvasPeripheriquesUsb>();
    idFrame_ = BoucleFrame::AjouterParFrame([this] { Rafraichir(); });
}

PageUsb::~PageUsb()
{
    // The frame callback captures this, so it has to be removed before the object goes.
    BoucleFrame::Retirer(idFrame_);
}

QVariantList PageUsb::Liste(const std::vector<BoutonUsb>& boutons)
{
    QVariantList liste;
    for (auto& b : boutons)
        liste << QVariantMap{{"numero", b.numero},
                             {"texte", QString::fromStdString(b.texte)},
                             {"x", b.x},
                             {"y", b.y},
                             {"tailleTexte", b.tailleTexte}};
    return liste;
}

void PageUsb::Rafraichir()
{
    // With neither page present, Page() would dereference a null pointer.
    if (!propre_ && !CanvasPeripheriquesUsb::Instance())
        return;
    if (Page().version == version_ && Page().Connecte() == connecte_)
        return;
    version_ = Page().version;
    connecte_ = Page().Connecte();
    emit vueChanged();
}

void PageUsb::rechercher()
{
    Page().Rechercher();
    Rafraichir();
}
void PageUsb::deconnexion()
{
    Page().Deconnexion();
    Rafraichir();
}
void PageUsb::choisirPeripherique(int index)
{
    Page().ChoisirPeripherique(index);
    Rafraichir();
}
void PageUsb::choisirInterface(int numero)
{
    Page().ChoisirInterface(numero);
    Rafraichir();
}
