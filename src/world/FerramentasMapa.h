#pragma once
// The master's city tools on the world map without a window: who may add or edit a city
// of a world, the coordinates a press picks, when a pin counts as dragged, the city card
// built from a city as the server hands it, the current-place record taken from that
// card, and when placing the party asks whether it travels.

#include "CidadeAtual.h"
#include "IniDocument.h"

#include <QList>
#include <QPair>
#include <QPointF>
#include <QString>
#include <QUrl>

namespace FerramentasMapa {

// --- rights -------------------------------------------------------------------------

enum class TOperacao { Adicionar, Editar };

struct TDireitos {
    int comum = 0;            // the world's sharing mode
    QString donoMundo;        // the world's creator
    QString donoCidade;       // the pressed city's creator (edit)
    qint64 idCidade = 0;      // the pressed pin's city; 0 when none was pressed (edit)
    QString usuario;          // the signed-in user
    int acesso = 0;           // his access level
    bool mestre = false;      // he masters the open campaign
    QString chamador;         // CallingFormName
};
// The refusal's text, or "" when the tool may go on. Administrators are access above 3,
// as the places form counts them, so the map never starts a city the server refuses.
QString Recusa(TOperacao op, const TDireitos &d);

// The edit bar is the campaign master's who came from the places form.
bool ComFerramentas(bool mestre, const QString &chamador);
// The bar's width with edit mode off and on.
inline int LarguraBarra(bool edicao) { return edicao ? 162 : 34; }

inline const char *const kAjudaEdicao =
    "Modo Edição do Mestre\r* Reposicione as cidades que criou.\r* Criar cidades na posição clicada\r* Editar a "
    "Cidade selecionada\r* Definir a Cidade atual onde o grupo está.\r* Marcar a Posição atual do Grupo";

// --- positions ----------------------------------------------------------------------

// A picked coordinate: rounded to two decimals, decimal comma, shortest form ("12,3").
QString Coordenada(double valor);
// A dropped pin's coordinate for the server: two decimals and a point ("12.30").
QString CoordenadaServidor(double valor);
// A pin counts as dragged when it lies more than 2 pixels from its start in x or in y.
bool Arrastado(QPointF inicio, QPointF agora);

// --- the city card ------------------------------------------------------------------

struct TCidadeCartao {
    IniDocument config;      // the city's document as the server let the caller read it
    QString descricao;       // its DESCRICAO (tags LEG and HST)
    // The city's shops and places in TIPO order: NOME and RESUMO.
    QList<QPair<QString, QString>> comercios;
};
struct TCartao {
    QString html;
    QList<QUrl> imagens;     // the web pictures the page may show
};
// `completo` only under the campaign's map rule 0; the card otherwise ends after the
// vegetation line, for the master too. Every stored text goes in as text.
TCartao Cartao(const TCidadeCartao &c, bool completo);

// The current-place record of the card's city: list positions, -1 when missing.
CidadeAtual::TRegistroCidade Registro(const IniDocument &config);

// --- the party's place --------------------------------------------------------------

// Placing the party asks whether it travels unless it already does (16 or 17).
bool PerguntaViagem(const QString &idCidade);
inline constexpr int kPerguntaViagem = 55;
inline constexpr int kRespostaEstrada = 56;
inline constexpr int kRespostaBarco = 57;
inline constexpr int kRespostaNao = 58;

// The answers' texts are the places form's travel buttons' (Locais::Viagem).

}
