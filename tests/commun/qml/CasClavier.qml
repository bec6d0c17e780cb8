import QtQuick
import QtTest

// A test case that types into fields although the tests of a run share one X server: another
// test's window may take the keyboard at any moment, which takes the focus from this window's
// field. Keys are sent only to a focused field of an active window, and sent again when lost.
TestCase {
    // One step towards a field that has the keyboard: the window activated, the field pressed
    // once laid out.
    function versLeFocus(c) {
        var fenetre = c.Window.window
        if (!fenetre.active) {
            fenetre.requestActivate()
            return false
        }
        if (!c.activeFocus && c.visible && c.enabled && c.width > 0)
            mouseClick(c)
        return c.activeFocus
    }
    function focaliser(c, nom) {
        waitForItemPolished(c)
        tryVerify(function() { return versLeFocus(c) }, 10000, nom + " sans le focus")
    }
    // Each character goes to the focused field and is sent again if it did not arrive there.
    function taper(c, texte, nom) {
        focaliser(c, nom)
        for (var i = 0; i < texte.length; ++i) {
            var attendu = c.text + texte[i]
            var touche = texte[i]
            tryVerify(function() {
                if (c.text !== attendu && versLeFocus(c))
                    keyClick(touche)
                return c.text === attendu
            }, 10000, nom + " : " + touche)
        }
    }
}
