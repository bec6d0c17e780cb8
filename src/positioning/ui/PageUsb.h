/*
 * Declares the QML view of the USB page. The property getters keep no copy: they read the page at
 * each call, and one signal, vueChanged, tells QML to read them all again.
 */
#pragma once
#include "CanvasPeripheriquesUsb.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>

// The USB receiver tab as QML sees it; without a live page it makes its own.
class PageUsb : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString txtListUsb READ txtListUsb NOTIFY vueChanged)
    Q_PROPERTY(bool connecte READ connecte NOTIFY vueChanged)
    // Each button: {numero, texte, x, y, tailleTexte}.
    Q_PROPERTY(QVariantList boutonsPeripheriques READ boutonsPeripheriques NOTIFY vueChanged)
    Q_PROPERTY(QVariantList boutonsInterfaces READ boutonsInterfaces NOTIFY vueChanged)

public:
    explicit PageUsb(QObject* parent = nullptr);
    ~PageUsb() override;

    QString txtListUsb() const { return QString::fromStdString(Page().TxtListUsb()); }
    bool connecte() const { return Page().Connecte(); }
    QVariantList boutonsPeripheriques() const { return Liste(Page().BoutonsPeripheriques()); }
    QVariantList boutonsInterfaces() const { return Liste(Page().BoutonsInterfaces()); }

    Q_INVOKABLE void rechercher();
    Q_INVOKABLE void deconnexion();
    Q_INVOKABLE void choisirPeripherique(int index);
    Q_INVOKABLE void choisirInterface(int numero);

signals:
    void vueChanged();

private:
    static QVariantList Liste(const std::vector<BoutonUsb>& boutons);
    // The object's own page wins over the shared instance. One of the two must exist, since
    // neither pointer is checked here.
    CanvasPeripheriquesUsb& Page() const { return propre_ ? *propre_ : *CanvasPeripheriquesUsb::Instance(); }
    void Rafraichir();

    std::unique_ptr<CanvasPeripheriquesUsb> propre_;
    // Starts at the largest 64-bit value, so the first Rafraichir emits unless the page's version
    // happens to equal it.
    std::uint64_t version_ = ~0ull;
    bool connecte_ = false;
    int idFrame_ = 0;
};
