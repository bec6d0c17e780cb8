/*
 * Announces the location texts when their joined form differs from the one kept at the last
 * signal.
 */
#include "PageLocalisationTel.h"

#include "BoucleFrame.h"

PageLocalisationTel::PageLocalisationTel(QObject* parent) : QObject(parent)
{
    if (!GeoLocalisationSatTel::Instance())
        propre_ = std::make_unique<GeoLocalisationSatTel>();
    idFrame_ = BoucleFrame::AjouterParFrame([this] { Rafraichir(); });
}

PageLocalisationTel::~PageLocalisationTel()
{
    BoucleFrame::Retirer(idFrame_);
}

void PageLocalisationTel::Rafraichir()
{
    if (!propre_ && !GeoLocalisationSatTel::Instance())
        return;
    auto& p = Page();
    // The line breaks keep the fields apart: "1" then "23" and "12" then "3" would otherwise both
    // give "123".
    std::string e = p.textInfo + '\n' + p.textLatitude + '\n' + p.textLogitude + '\n' + p.textAltitude + '\n' +
                    p.txtVitesse + '\n' + p.txtCapVrai;
    if (e == empreinte_)
        return;
    empreinte_ = std::move(e);
    emit vueChanged();
}
