import QtQuick
import QtTest
import Tarnis.Fondations
import "../../../commun/qml"

// The dialogs on the main canvas, answered with the pointer as the driver would.
Item {
    id: racine
    objectName: "CanvasPrincipal"
    width: 1280
    height: 800

    ObjetScene {}
    CanvasMessageAlerte { id: alerte }
    CanvasMessageAlerteQuestion { id: question }
    CanvasMessageAlerteQuestionLimite { id: limite }
    CanvasMessageAlerteLogin { id: login }
    CanvasChargement { id: chargement }

    CasClavier {
        name: "Dialogues"
        when: windowShown

        function controle(canvas, nom) {
            var c = findChild(canvas, nom)
            verify(c, nom)
            return c
        }

        function test_alerteSimple() {
            Dialogues.messageAlerteSimple("Attention !", "Premier")
            Dialogues.messageAlerteSimple("Échec !", "Second")
            verify(alerte.visible)
            compare(controle(alerte, "TextTitre").text, "Échec !")
            compare(controle(alerte, "TextAlerte").text, "Second")
            mouseClick(controle(alerte, "BtnOK"))
            verify(!alerte.visible)
        }

        // However long the message, the buttons stay inside the window.
        function test_messageLongGardeSesBoutonsALEcran_data() {
            return [{ tag: "alerte", panneau: alerte, boutons: ["BtnOK"] },
                    { tag: "question", panneau: question, boutons: ["ButtonOui", "ButtonNon"] },
                    { tag: "limite", panneau: limite, boutons: ["LimiteGauche", "LimiteDroite"] },
                    { tag: "login", panneau: login, boutons: ["ButtonOui", "ButtonNon"] }]
        }
        function test_messageLongGardeSesBoutonsALEcran(donnee) {
            var texte = ""
            for (var i = 0; i < 60; ++i)
                texte += "Ligne " + i + " : le récepteur ne répond plus, vérifiez les branchements.\n"
            if (donnee.tag === "alerte")
                Dialogues.messageAlerteSimple("Échec !", texte)
            else if (donnee.tag === "question")
                Dialogues.question("Continuer ?", texte)
            else if (donnee.tag === "limite")
                Dialogues.questionLimite("Côté de la limite", texte)
            else
                Dialogues.login("WiFi", texte, true)
            verify(donnee.panneau.visible)
            waitForRendering(donnee.panneau)
            for (var b = 0; b < donnee.boutons.length; ++b) {
                var bouton = controle(donnee.panneau, donnee.boutons[b])
                var coin = bouton.mapToItem(racine, 0, 0)
                verify(coin.y >= 0 && coin.y + bouton.height <= racine.height, donnee.boutons[b] + " at " + coin.y)
            }
            mouseClick(controle(donnee.panneau, donnee.boutons[0]))
            verify(!donnee.panneau.visible)
        }

        function test_questionOuiNon() {
            var q = Dialogues.question("Supprimer ?", "Le champ sera supprimé.")
            verify(question.visible)
            compare(q.ouiNon, 0)
            plateformeTest.frames(3, 1 / 120)
            compare(q.ouiNon, 0)
            mouseClick(controle(question, "ButtonOui"))
            compare(q.ouiNon, 1)
            verify(!question.visible)
            q.active()
            compare(q.ouiNon, 0)
            mouseClick(controle(question, "ButtonNon"))
            compare(q.ouiNon, -1)
        }

        function test_uneReponseParQuestionAffichee() {
            var a = Dialogues.question("A", "a")
            var b = Dialogues.question("B", "b")
            mouseClick(controle(question, "ButtonNon"))
            compare(b.ouiNon, -1)
            compare(a.ouiNon, 0)
        }

        function test_questionLimiteMaintenueCompteCommeCourt() {
            var q = Dialogues.questionLimite("Côté de la limite", "Gauche ou droite ?")
            verify(limite.visible)
            var droite = controle(limite, "LimiteDroite")
            mousePress(droite)
            plateformeTest.frames(240, 1 / 120)
            compare(q.gaucheDroite, 0)
            mouseRelease(droite)
            compare(q.gaucheDroite, 2)
            verify(!limite.visible)
            q = Dialogues.questionLimite("Côté de la limite", "?")
            mouseClick(controle(limite, "LimiteGauche"))
            compare(q.gaucheDroite, 1)
        }

        function test_motDePasse() {
            var l = Dialogues.login("WiFi", "Mot de passe", true)
            verify(login.visible)
            var saisie = controle(login, "InputFieldMDP")
            compare(saisie.echoMode, TextInput.Password)
            taper(saisie, "  ", "InputFieldMDP")
            compare(saisie.text, "  ")
            mouseClick(controle(login, "ButtonOui"))
            verify(l.valide)
            verify(!l.annulerC)
            compare(l.mdpSaisie, "  ")
            compare(saisie.text, "")
            verify(!login.visible)

            var annule = Dialogues.login("WiFi", "Mot de passe", true)
            taper(saisie, "a", "InputFieldMDP")
            mouseClick(controle(login, "ButtonNon"))
            verify(annule.annulerC)
            verify(!annule.valide)
            compare(annule.mdpSaisie, "")
            compare(saisie.text, "")
        }

        function test_chargement() {
            chargement.Afficher("Mise à jour", "Téléchargement")
            verify(chargement.visible)
            chargement.SetProgressFromMessage("3|0|0|-1")
            compare(chargement.lastMessage, "3.0 Mo téléchargés")
            chargement.SetResultFromMessage("-7")
            compare(chargement.lastMessage, "Erreur inattendue (code -7).")
            verify(!chargement.visible)
        }
    }
}
