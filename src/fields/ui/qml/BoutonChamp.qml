import QtQuick
import Tarnis.Fondations

// The house press button at cab size, named by its label for screen readers.
BoutonTexte {
    implicitHeight: 64
    Accessible.role: Accessible.Button
    Accessible.name: texte
    Accessible.onPressAction: appuiCourt()
}
