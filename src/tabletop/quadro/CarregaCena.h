#pragma once
// What the staged scene loader decides, without a window: the stages' texts and order,
// the player's own token brought up to date (its commands), the master's combatants'
// token keys and names, the image check's date, the top bar's height, the player list's
// marks and the board cursors.
//
//   lblStatus->setText(CarregaCena::Texto(estagio));
//   const auto p = CarregaCena::TokenProprio(entrada);   // p.esal / p.mov / p.presenca

#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

namespace CarregaCena {

inline constexpr int UltimoEstagio = 13;
// TShow's Tag once the board is ready.
inline constexpr int Pronto = 14;
// The stage handed over to the token timer: it sets the next stage itself.
inline constexpr int EstagioTokens = 3;

// "Preparando o Formulário": the text shown before stage 0.
QString TextoInicial();
// The text a stage sets at its end (it names the work of the next one); "" for 13.
QString Texto(int estagio);
// The stage after it; -1 for stage 3 (the token timer sets 4) and for 13.
int Proximo(int estagio);
// Under manual assembly the loader waits for "Continuar" after this stage.
bool PausaManual(int estagio);

// Stage 5: what the player's copy knows of his character.
struct TPersonagemQuadro {
    QString id, nome, usuario;
    // 0-based size index and the sheet's [Persona] Tamanho ("" when missing: 4).
    int tamanho = 4;
    QString tamanhoFicha;
    // The size record of index + 1 (ESPACO, ALCANCE), read only when the size differs.
    QString espaco, alcance;
    // Movement table, metres with a decimal comma; "" counts as 9 (bases) in the
    // comparison and as 0 in what is sent.
    QString baseTerra, bonusTerra, baseVoo, bonusVoo;
    // DESL_TERRA and DESL_VOO of the race, or of the assumed shape's creature.
    QString registroTerra, registroVoo;
};

struct TTokenProprio {
    QString chave;           // "PDJ_" + id
    bool tamanho = false;    // SetTAM with espaco and alcance, then esal sent
    QString espaco, alcance, esal;
    bool deslocamento = false;  // SetDES with terra and voo, then mov sent
    QString terra, voo, mov;
    QString presenca;        // always: to "MST"
    QString destino;         // "-" + id: every board but the sender's
};
// Whether the size differs: the size index against the sheet's Tamanho (4 when missing).
bool TamanhoDifere(const TPersonagemQuadro &p);
TTokenProprio TokenProprio(const TPersonagemQuadro &p);
// A speed as the program writes numbers: "9", "10,5".
QString NumeroQuadro(double v);

// Stage 6: one row of the initiative grid (columns 1, 3, 4, 6, 7, 23, 24, 25, 37).
struct TCombatente {
    QString nome, pv, coluna4, tp, id, idMonstro, idModelo, linha, listar;
};
// The token key of a combatant: the id for "TRP" and "ALI", kind + "_" + id, and
// + "_" + the number of column 4 when it is 1 or more.
QString ChaveCombatente(const TCombatente &c);
// The new token's name: the name column for "PDJ", else column 4's number when it holds
// digits, else the name; cut before " (" and then before "(".
QString NomeToken(const TCombatente &c);
// The creature id of column 23 only as a whole number; none for anything else.
bool IdCriatura(const QString &coluna23, qint64 *id);

// Config.ini [IMG] TestaImgVTT: written as an ISO date-time; an older day-first text
// still reads. Invalid when neither.
QDateTime LeDataImagem(const QString &texto);
QString EscreveDataImagem(const QDateTime &agora);
// The image cache checks its copies when 6 hours have passed (missing or unreadable:
// one day ago).
bool TestaImagens(const QString &texto, const QDateTime &agora);

// The top bar wraps (40 high) when its last item's right end plus 22 passes the width.
int AlturaBarra(int direitaUltimo, int larguraForm);

// The player list: per character id, "»" or "". Beside the scene editor an id in the
// list (or the list "S") is unmarked; elsewhere it is marked.
QStringList MarcasJogadores(const QStringList &ids, const QString &lista, bool aoLadoEditor);
// ChkAllPlay: every row marked.
bool TodosMarcados(const QStringList &marcas);

// The board cursors, by the values the tools set.
enum class TCursorQuadro {
    Padrao = 0,
    Cruz = -3,
    IBeam = -4,
    NS = -7,
    NOSE = -8,
    OL = -9,
    Arrasto = -12,
    MultiArrasto = -16,
    Mao = -21,
    Todos = -22,
};

}
