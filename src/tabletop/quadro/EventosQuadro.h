#pragma once
// The events layer on the master's board, without a window: the sound list and a sound's
// address, the names of unnamed events, a player meeting an event (EOP), who may switch
// an event off, and the trap and door flow as a state machine the board's question panel
// and the dice form drive.
//
//   Eventos::TFluxo fluxo;
//   Eventos::TPasso p = fluxo.Armadilha(n, t, linha, nome);  // a question, a roll or the end
//   fluxo.Sim();  p = fluxo.Armadilha(-2, -2, linha, nome);  // the next step

#include "EstadoQuadro.h"

#include <QString>
#include <QStringList>

namespace Eventos {

// The sounds an event may play, in the editor's order (without "Nenhum").
const QStringList &Sons();
// A sound's file: blanks removed, accents plain, lower case, ".mp3" ("chuvaforte.mp3").
QString ArquivoSom(const QString &nome);

// What Som plays: the address (empty plays nothing) and how many times.
struct TPedidoSom {
    QString endereco;
    int vezes = 0;
};
inline constexpr int MaxVezes = 99;
// "nome|vezes|" against the store's base address: a name off the list, or no base, plays
// nothing; the count is the second field's digits, 1 without any, at most MaxVezes.
TPedidoSom PedidoSom(const QString &nmRep, const QString &base);

// The name of an unnamed event row r: "Mensagem (n) ", "Som (n) " + sound, "Armadilha (n) ",
// "Portal (n) ", "Porta (n) ", n counting the rows of its kind up to r from 1.
QString NomeEvento(const TGradeCamada &g, int r);
// Before a save: unnamed rows get their names; with the panel open, an active row's
// met-by list is emptied.
void PreparaGravacao(TGradeCamada &g, bool painelVisivel);

// The events editor's inputs: size, place and arrival in board pixels as typed, the
// choices by index (-1: none chosen), the kind boxes as typed.
struct TCaixasEvento {
    bool ativo = true;
    QString nome;
    QString largura, altura, x, y, rotacao;
    int forma = 1;
    int tipo = 0, desativa = -1, alerta = 1;
    QString mensagem;
    bool parar = false;
    QString som; // "" or "Nenhum": none
    int somPara = 1, repete = 0;
    // Trap: EdtCD01, EdtCD02, EdtDnQ, CmbDnD, EdtDnS, CmbTst, EdtCD, CmbEFT; a door reads
    // the first two.
    QString cd01, cd02, dnQ, dnD, dnS, tst, cd, eft;
    // Portal: EdtXFim, EdtYFim and "Visível".
    QString xFim, yFim;
    bool visivel = false;
};

// The editor's choices, in the order their indexes are stored.
const QStringList &Dados();        // "D3" .. "D12"
const QStringList &Testes();       // "FORT", "REF", "VON"
const QStringList &Efeitos();      // "Anula", "Reduz"
const QStringList &Repeticoes();   // "1x" .. "99x"

// Row r's cells into the inputs (sizes and places in whole pixels).
TCaixasEvento CaixasEvento(const TGradeCamada &g, int r, double grade);

// What an edit did: the stored rotation, and the switch the players are sent while the
// scene is open ("|VTT|EVEN|ON|" +1, "|VTT|EVEN|OFF|" -1, none 0).
struct TEdicaoEvento {
    int rotacao = 0;
    int liga = 0;
};
// The inputs into row r (nothing outside the grid): quotes and commas leave the name and
// the message, the kind data is built from the kind's boxes, the met-by list stays, and a
// switch-off rule that none of the choices shows keeps the row's (a new row's "3").
TEdicaoEvento EditaEvento(TGradeCamada &g, int r, const TCaixasEvento &c, double grade);
// The kind data of the inputs: trap "15;20;2;D6;0;REF;14;Reduz;", portal "x;y;" with
// "<VER>" when visible, door "open;break;", message "".
QString DadosEvento(const TCaixasEvento &c, double grade);

// A player met event row n (the master's board, "|VTT|EVEN|EOP|n|id|").
struct TEncontro {
    bool ignora = true;
    int linha = -1;
    // The row switched off for every player ("|VTT|EVEN|OFF|n|" to "PDJ").
    bool desativa = false;
    // A sound for this board ("" for none) and its repeats.
    QString som;
    int repeticoes = 0;
    // The message for the master ("" for none).
    QString mensagem;
    // The flow to start: 1 trap, 11 door, 0 none.
    int estado = 0;
};
// `remetenteDono`: the character id is the sender's; `tokenExiste`: its token is on the
// board; `jogadores`: the campaign's player character ids. Writes the met-by list and the
// state into the row.
TEncontro Encontro(TGradeCamada &g, const QString &linha, const QString &id, bool remetenteDono,
                   bool tokenExiste, const QStringList &jogadores);

// Every player of the campaign is in the met-by list.
bool TodosMarcados(const QString &encontrados, const QStringList &jogadores);

// A received "|VTT|EVEN|OFF|n|" switches row n off on a player's board: from the master,
// or from a player only for a row switched off by the first player (rule "1").
bool OffAceito(const TGradeCamada &g, int n, bool doMestre);

// One step of the trap and door flow.
struct TPasso {
    enum Tipo { Nada, Pergunta, Rolagem, Fim };
    Tipo tipo = Nada;
    QString texto; // the question
    QString teste; // the roll's name
    int cd = 0;
    // The switch-off rules apply (rule "1": to "-" + id or "PDJ"; rule "2" when all met).
    bool desliga = false;
    // The events are saved.
    bool grava = false;
};

class TFluxo {
public:
    // Shared with the dice form, which moves a roll state on to the next odd one.
    int *estado = nullptr;
    int evento = -1, token = -1;

    explicit TFluxo(int *estadoCompartilhado = nullptr);
    // Starts the flow of row e's kind (trap from 1, door from 11) for token t.
    void Inicia(int e, int t, int estadoInicial);
    // The step for the remembered event (e, t = -2, -2) or for (e, t); nothing for -1. The
    // row gives the DCs; `nome` is the tracker's name for the token.
    TPasso Armadilha(int e, int t, const QStringList &linha, const QString &nome);
    // The question's answers: the next state (no change outside a question's state).
    void Sim();
    void Nao();
    // What the dice form reads of the event ("EdtCD01", "EdtCD02", "EdtDnQ", "CmbDnD",
    // "EdtDnS", "CmbTst", "EdtCD", "CmbEFT"), "" for others.
    static QString Valor(const QStringList &linha, const QString &controle);

    int Estado() const { return estado ? *estado : m_estado; }

private:
    void define(int e);
    int m_estado = 0;
};

}
