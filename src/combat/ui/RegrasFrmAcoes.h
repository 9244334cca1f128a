#pragma once
// The decisions of the actions form "Ações Especiais", as plain functions: whose actions it
// shows and which strip boxes it offers, the strip sizes, where closing returns, the
// category table, the dice form's opening mode, whose turn "Finalizar o Turno" ends and
// the target grid. The form only applies what these answer.

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

struct TAlvoAcao;

namespace FrmAcoesRegras {

// CallingFormName holds the form (comma list, case and blanks ignored).
bool Chamador(const QString &callingFormName, const QString &form);

// A campaign id that reads as a whole number above 0.
std::optional<qint64> Campanha(const QString &idCampanha);

// Whose actions the form shows and the strip boxes (1 to 14) visible after showing; box 15
// (turn end) is decided by the deferred set-up.
struct TDono {
    QString modo;          // "P" or "M"; empty: the owner stays as it was
    QString chave;         // the owner key: "PDJ_" + id or vTPINI
    QString idPersonagem;  // the current character id afterwards
    QSet<int> caixas;
    bool regrasCampanha = false; // BtnTCMP enabled
};
TDono Dono(const QString &callingFormName, const QString &idPersonagem, const QString &vTPINI,
           const QString &idCampanha);

// Box 15 after the deferred set-up: from the tracker while its combat button reads
// "Próximo"; from the sheet, shapes or allies form as that form shows its own box.
bool FimTurnoVisivel(const QString &callingFormName, const QString &rotuloCombateINI, bool caixaFicha,
                     bool caixaAliados);

// Strip sizes. s is the size of one box; the expanded strip shows labels and widens each
// box by 100.
double TamanhoExpandido(double larguraLista);
double TamanhoReduzido(double larguraLista);
// The strip is 5 higher than s when its last item ends within 25 of the form's edge.
double AlturaFaixa(double s, double fimEsquerda, double larguraForm);
struct TGlifo {
    double largura = 0;
    double margem = 0; // left, top and bottom
};
TGlifo Glifo(double s, int tema);
double RaioBotao(double altura, int tema);

// The character window's strip entry (0 to 12) a strip box opens: box n is entry n - 1 for
// the boxes 1 to 8, 10 and 12; the spells box opens the sheet (entry 5) while the sheet has
// not shown yet. -1 for the boxes that act by themselves (this form, tabletop, description,
// dice, turn end).
int EntradaGuia(int caixa, bool fichaPendente);

// The tabletop button: an open tabletop only comes to the front; a player waits for the
// master to open the scene; the master opens it anyway.
enum class TTabuleiro { Frente, Alerta, Abre };
TTabuleiro Tabuleiro(bool visivel, bool mestre, const QString &cenaAberta);
inline const QString AlertaVTT =
    QStringLiteral("O VTT não está liberado pelo mestre!\rO Mestre deverá convidar quando estiver pronto.");

// The speech counter's label.
QString RotuloFala(int caracteres);

// Which form the close button shows again before hiding the actions form.
enum class TRetorno { Magias, Formas, Aliados, Ficha, Rastreador, Nenhum };
TRetorno RetornoFechar(const QString &callingFormName, bool vPDJ, bool vMestre);

// What hiding or closing the form refreshes.
enum class TRefresco { Nada, LinhaRastreador, ImpressaoFicha, MontaAliado, MudaForma };
struct TSaida {
    QString callingFormName; // without FrmAcoes and FrmMagias
    TRefresco refresco = TRefresco::Nada;
    bool limpaPDJ = false;     // FormHide from the tracker
    bool limpaPendente = false;
};
TSaida Saida(const QString &callingFormName, bool recalculoPendente, bool vPDJ, bool esconder);

// The category buttons: the button's Tag to the title label's Tag, its text and the root
// that is listed. Tags outside the table answer nothing.
struct TCategoria {
    int tagTitulo = 0;
    QString titulo;
    QString raiz;
};
std::optional<TCategoria> Categoria(int tag, const QString &busca);

// "Rolagens" on the master's copy: the opening mode, and whether the tracker row is
// refreshed first (a creature row with a pending recompute).
struct TRolagemMestre {
    QString modo;
    bool atualizaLinha = false;
};
TRolagemMestre RolagemMestre(bool iniPendente, int linhas, const QString &tipoLinha, bool recalculoPendente,
                             const QString &modoAtual);
// ... and on a player's copy.
enum class TPreparo { Nada, CalculoFicha, MontaAliado, FinalizaForma };
struct TRolagemJogador {
    QString orgPDJ;   // empty: unchanged
    TPreparo preparo = TPreparo::Nada;
    QString modo = QStringLiteral("Ataque");
};
TRolagemJogador RolagemJogador(const QString &callingFormName, bool recalculoPendente);

// Whose turn "Finalizar o Turno" ends.
enum class TFimTurno { Rastreador, Ficha, Aliado, Nada };
TFimTurno FimTurno(const QString &callingFormName, const QString &chaveAtuante, const QString &idPersonagem,
                   const QString &vTPINI);

// The target grid.
enum class TFiltroAlvos { Inimigos, Todos, Aliados };
struct TPersonagemCampanha {
    QString id, tp, nome;
};
struct TLinhaAlvo {
    QString marca; // "»" when chosen
    QString nome, tipo;
    qint64 id = 0;
};
inline const QString Marca = QStringLiteral("\u00BB");
// From the campaign's player characters and the combat target array (ColAlvo columns).
// A row whose id is not a whole number is left out: a command to it would reach nobody.
QList<TLinhaAlvo> MontaAlvos(TFiltroAlvos filtro, const QList<TPersonagemCampanha> &personagens,
                             const QVector<QStringList> &alvos);
void AlternaMarca(QList<TLinhaAlvo> &linhas, int linha);
// The grid as the actions service reads it (TVizinhosAcoes::Alvos), top to bottom.
QList<TAlvoAcao> ParaServico(const QList<TLinhaAlvo> &linhas);
// The campaign's player characters (campanha.personagem ID, TP, NOME); none without a
// campaign id that reads as a whole number.
QList<TPersonagemCampanha> PersonagensCampanha(const QString &idCampanha);

}
