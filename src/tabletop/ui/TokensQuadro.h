#pragma once
// The board's tokens on the form: the staged load of the campaign's rows (as many
// tokens per tick as fit in about 8 ms, the window repainting between ticks), deleting
// a token (a tombstone keeps the later tokens' indexes on every copy) and the master's
// free tokens. The rows travel through the facade; the token items are the parts'.
//
//   TokensQuadro::GetTokens(f);            // every item removed, the rows read, TTokens started
//   TokensQuadro::DelToken(&f, t);          // row deleted or made a tombstone, "|VTT|TOKEN|" to the players
//   TokensQuadro::AddAvulso(f, x, y, campos);

#include <QString>

class TFrmVTT;

namespace TokensQuadro {

// Milliseconds of token building per tick.
inline constexpr int OrcamentoTick = 8;

void GetTokens(TFrmVTT &f);
// One tick of TTokens: builds the next tokens; after the last it clears vMontando and,
// while the form is being opened, hands over to the loader's next stage.
void TTokensTimer(TFrmVTT &f);
// Whether a load is under way (rows still to build).
bool Carregando();
// The form closed mid-load: the rest is dropped and the pollers run again.
void Interrompe();

// A player's board reads again the rows it holds as tombstones: the server gives a
// player a token hidden from him as one, and the whole row once the master shows it.
// Answers how many tokens came back.
int ReleOcultos(TFrmVTT &f);

// The master deletes token T (the form may be absent: then no item goes) and tells the
// players. Nothing on a player's copy, for an index that is no token or a tombstone, or
// when the server refused.
bool DelToken(TFrmVTT *f, int T);
// The token of a tracker row (its GRID), deleted.
bool ApagaTokenLinha(const QString &chaveLinha);

// The free-token panel's fields.
struct TCamposAvulso {
    QString nome, numero;
    int tamanho = -1;     // the size list's item; -1 none
    QString clone;        // a token name to clone, "" for none
    QString url;
};
// A free token at board point (x, y); answers its index, -1 when refused.
int AddAvulso(TFrmVTT &f, double x, double y, const TCamposAvulso &c);

}
