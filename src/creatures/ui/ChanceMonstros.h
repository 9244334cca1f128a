#pragma once
// The bestiary's combat balance tab: the report of the creature the pane last built
// against the campaign's player characters, opened by the pane's "Chances" button.

#include <QWidget>

class TFrmMonstros;
class TPaginaLeitura;

class TTabChance : public QWidget {
    Q_OBJECT
public:
    explicit TTabChance(TFrmMonstros *form);

    // The report's tab of the form, made on first use.
    static TTabChance &De(TFrmMonstros *form);

    // BtnMonPerClick: the tab on show with its title, and the report built into it.
    void BtnMonPerClick();
    // Builds the report into WebChance; false, with the reason shown, when it could not.
    bool ChanceVitoria();
    // The title of the pane the report came from, for going back to it.
    QString TituloAnterior() const { return m_tituloAnterior; }

    TPaginaLeitura *WebChance = nullptr;

private:
    TFrmMonstros *m_form;
    QString m_tituloAnterior;
};

namespace ChanceUi {
// Sets the bestiary's report opener.
void Ligar();
}
