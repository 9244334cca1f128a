#pragma once
// The places form's own state, and what its menu and travel buttons decide from it.
// The form keeps its open world, city and place ids here: the campaign's own values
// (Campanha().vIdMundo, vIdCidade: where the party is) change only when the party's
// place is set, never because a city was loaded into the editor.

#include <QString>

namespace Locais {

enum class TModo { Edicao, Consulta };

// Consult mode for the player's openers ("FrmPersona", "FrmItens", "Venda"), edit mode
// for every other. Decided once when the form is made, from the opener's name.
TModo ModoDe(const QString &chamador);
// The buying and selling openers, which start on the search page.
bool DaLoja(const QString &chamador);

// An id holding at least one digit (what the staged start asks of the campaign row).
bool TemDigito(const QString &id);
// An id read as a whole number; anything else counts as 0.
qint64 Numero(const QString &id);
// The party's place while it travels: 16 on the roads, 17 by boat.
inline constexpr qint64 kEstrada = 16;
inline constexpr qint64 kBarco = 17;
bool Viajando(const QString &idCidade);

class TEstadoLocais {
public:
    TEstadoLocais() = default;
    explicit TEstadoLocais(const QString &chamador);

    QString chamador;  // the opener's CallingFormName, as it was when the form was made
    TModo modo = TModo::Edicao;

    QString idMundo = QStringLiteral("0"), donoMundo;
    QString idCidade = QStringLiteral("0"), donoCidade;
    QString idLocal = QStringLiteral("0"), donoLocal;
    // "GetMun", "GetCit" or "GetLoc": what the search page and the description viewer handle.
    QString tipoBusca;
    // Where the description viewer's return leads: 0 world, 1 city, 2 shops, 3 search, 4 closes.
    int tagRetorno = 0;
    bool sorteioEstoque = false;
    bool loja = false;  // the shop flag of the shops page
    // The point the map left for a new city, and the name it highlights next time.
    QString longitudePendente, latitudePendente;
    QString nomeLocalizar;

    bool Consulta() const { return modo == TModo::Consulta; }
    // The form-level texts FormClose clears.
    void LimpaTextos();
};

// What a press of a menu button does.
enum class TAcao {
    Nada,         // only the alert, if any
    PaginaMundo,  // the world editor
    PaginaCidade, // the city editor
    BuscaMundo,   // the world search (search page, "Mundo")
    BuscaCidade,  // the city search
    BuscaLocal,   // the shop search
    WebMundo,     // the world's description page
    WebCidade,    // the city's description page
    Mapa,         // the world map
};

struct TPassoMenu {
    TAcao acao = TAcao::Nada;
    QString alerta;     // shown before the action (or alone)
    int tagRetorno = -1; // -1 leaves it as it was
};

TPassoMenu BotaoMundo(const TEstadoLocais &e, bool mestre);
TPassoMenu BotaoCidades(const TEstadoLocais &e);
TPassoMenu BotaoComercios(const TEstadoLocais &e);
TPassoMenu BotaoMapa(const TEstadoLocais &e);
// The search page's map button: with the world search shown the picked row's id first.
TPassoMenu BotaoMapaBusca(const TEstadoLocais &e);
// The back button: the menu, or (for the shop openers) closing the form.
bool VoltaFecha(const TEstadoLocais &e);

// The travel buttons' texts: the log line and the confirmation.
struct TViagem {
    QString idCidade;
    QString log;
    QString mensagem;
};
TViagem Viagem(bool barco);

inline const char *const kReservado = "Lamento\rIsto é Reservado ao Mestre!";
inline const char *const kFalhaSalvar = "Falha ao Salvar tente novamente!";

}
