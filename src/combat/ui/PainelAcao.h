#pragma once
// The action panel's detail: what a picked entry of the action list does, its name with
// the uses left today, time and automation note, the description, the value list with
// its dice button, the stance or manoeuvre choice, and "Ativar" or "Desativar". The
// decisions are Detalhe:: (src/combat/effects/DetalheAcao.h); the actions form hosts the
// widget and lends it its target area and speech box through the hooks.

#include "DetalheAcao.h"

#include <QWidget>
#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QToolButton;

// The rules browser page that the description button opens for the selected action:
// the entry's id, name and kind (Descricoes::TipoEntrada); none to browse freely.
struct TLeituraAcao {
    QString id, nome;
    int tipo = 0;
};
std::optional<TLeituraAcao> LeituraAcao(const TAcaoSelecionada &s);

class TPainelAcao : public QWidget {
public:
    explicit TPainelAcao(QWidget *pai = nullptr);

    // What the panel reads; the program's own sources unless a test sets others.
    void SetFontes(std::shared_ptr<Detalhe::IFontesDetalhe> f) { m_fontes = std::move(f); }

    // A pick in the action list.
    void ListBoxClick(const Acoes::TItemLista &item);
    void CmbMTTChange();
    // Also run with no click by the confirmation, to roll before applying.
    void BtnSortClick();
    void BtnDescClick();

    // The hosting form: its target area and speech box shown or hidden, the panel
    // shown, the favourites listed again, a question asked, a message, the confirm button.
    std::function<void(bool)> MostraAlvos;
    std::function<void(bool)> MostraFala;
    std::function<void()> MostraPainel;
    std::function<void(const QString &raiz)> Listar;
    std::function<void(const QString &texto, const QString &b1, const QString &b2, const QString &b3, int n)> Pergunta;
    std::function<void(const QString &texto)> Alerta;
    std::function<void()> Confirmar;
    std::function<void()> Cancelar;

    QLabel *LbAcao = nullptr;
    QLabel *LbInf2 = nullptr, *LbInf3 = nullptr, *GlyAuto = nullptr;
    QWidget *LayMTT = nullptr;
    QComboBox *CmbMTT = nullptr;
    int CmbMTTTag = 0;
    QString CmbMTTTagString;
    QWidget *LayCond = nullptr;
    QLabel *LbCond = nullptr;
    QComboBox *CmbVal = nullptr;
    QPushButton *BtnSort = nullptr;
    // The rounds an effect without a duration of its own lasts; 0 until switched off.
    QWidget *LayRod = nullptr;
    QSpinBox *EdtRodadas = nullptr;
    QPlainTextEdit *MemoDesc = nullptr;
    QWidget *LayFich = nullptr;
    QLabel *ImgAtiva = nullptr, *LbAtivar = nullptr;
    QPushButton *BtnConfirma = nullptr, *BtnCancela = nullptr;
    int GlyAutoImagem = -1, ImgAtivaImagem = -1;

    // The last spell row picked, kept until the next spell.
    QString registroMagia;
    // The master's grant picked (id 50): its row and name, for switching exactly it off.
    qint64 idLinha = 0;
    QString nomeLinha;

    // Question 15's "Sim": the favourites of this device erased and listed again.
    static void RegistraRespostas();
    // How that answer saves the store it changed (the sheet or the combat document); tests replace it.
    static std::function<bool(bool ficha)> &GravaFavoritos();

private:
    void Aplica(const Detalhe::TPainel &p);
    void PoeImagem(QLabel *l, int indice, int &guardado);
    std::shared_ptr<Detalhe::IFontesDetalhe> m_fontes;
};
