#pragma once
// The character's thirteen-entry strip (LayGuia), shared by the character window and the
// sheet pages that carry it: the close item, the expand/reduce pair and entries 01 to 13,
// laid out in the reduced or expanded mode, enabled by the character's completeness
// (Habilita) and locked while a page holds unsaved changes (Desabilita).
//
//   auto *guia = new TGuiaPersonagem(form);
//   guia->Layout(false, form->width());
//   guia->Desabilita(Guia::TNIV);          // only the page's own entry stays

#include <QWidget>
#include <array>
#include <initializer_list>

class QLabel;
class QScrollArea;
class QToolButton;

namespace Guia {
// The entries, 0-based: entry 01 is TPER.
enum Entrada { TPER, TNIV, TITM, TESP, TATQ, TFIC, TFRM, TPET, TACT, TMAG, VTT, TCMP, Desc };
}

class TGuiaPersonagem : public QWidget {
public:
    explicit TGuiaPersonagem(QWidget *form);

    QScrollArea *ListBox1 = nullptr;
    QWidget *ListBFim = nullptr;
    QToolButton *BtnClose = nullptr;
    QToolButton *BtnExp = nullptr;
    QToolButton *BtnRedz = nullptr;
    std::array<QWidget *, 13> BoxTop{};
    std::array<QToolButton *, 13> BtnTop{};
    std::array<QLabel *, 13> LbTop{};
    std::array<QLabel *, 13> GTop{};

    // Entry sizes, corner radii and glyphs for a form this wide; the strip's height.
    void Layout(bool expandido, int larguraForm);
    bool Expandido() const;
    // The one rule: the identity entry always shown, the tabletop and campaign entries
    // only inside a campaign, the nine sheet pages by the character's completeness.
    // Undoes Desabilita.
    void Habilita();
    // Unsaved changes: every entry but the page's own and those named is disabled; the
    // close item stays.
    void Desabilita(int propria, std::initializer_list<int> livres = {});
    // A disabled entry's glyph fades with it.
    void Glifos();

    // The sheet's strip: entries 14 and 15 between the spells and the tabletop, the dice form (BtnRola)
    // and the end of the turn (BtnFinaliza, hidden until the character's turn). With
    // them the reduced unit is a fifteenth of the list, the expanded one a thirteenth.
    void AcrescentaTurno();
    bool Turno() const { return BtnTurno[0] != nullptr; }
    std::array<QWidget *, 2> BoxTurno{};
    std::array<QToolButton *, 2> BtnTurno{};
    std::array<QLabel *, 2> LbTurno{};
    std::array<QLabel *, 2> GTurno{};

private:
    // One entry: its box, button, label and glyph.
    void Entrada(QWidget *faixa, int numero, const char *botao, const char *rotulo, const char *dica, QWidget *&box,
                 QToolButton *&b, QLabel *&lb, QLabel *&g);
};
