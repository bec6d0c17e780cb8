#include "ToggleSwitchMaterialChange.h"

void ToggleSwitchMaterialChange::componentComplete()
{
    ToggleSwitch::componentComplete();
    backgroundAvecMateriau_ = backgroundImage && backgroundMaterial;
    handleAvecMateriau_ = handleImage && handleMaterial;
    AppliquerMelange();
}

void ToggleSwitchMaterialChange::AppliquerMelange()
{
    if (backgroundAvecMateriau_ && backgroundMaterial)
        backgroundMaterial->setProperty(ParametreMelange, SliderValue());
    if (handleAvecMateriau_ && handleMaterial)
        handleMaterial->setProperty(ParametreMelange, SliderValue());
}
