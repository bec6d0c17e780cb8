import QtQuick
import Tarnis.Fondations

// A press button of the lines pages: touch-sized, its visible text as its accessible name.
BoutonTexte {
    implicitHeight: 64
    Accessible.role: Accessible.Button
    Accessible.name: texte
    Accessible.onPressAction: appuiCourt()
}
