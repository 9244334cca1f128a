#pragma once
// The action list of one owner, as plain data: the rules actions of a category with its
// sub-groups, the owner's active effects, the switchable benefits of its feats, items,
// abilities, materials, traits and flaws, a search, and the favourites most used first.
// The list widget shows it; nothing here touches a widget.
//
//   Acoes::TModeloLista m = Acoes::Listar(QStringLiteral("7"), QString());
//   for (const Acoes::TItemLista &i : m.itens) ...   // kind, id, lines, style, place
//
// Listar slows the channel pollers while it runs and puts them back at 500 ms on every
// way out; the duration cache lives only while it lists.

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>
#include <variant>

class IniStore;
class TServicoAcoes;
struct TLinhaAtivo;

namespace Acoes {

// Item kinds (the item's Tag).
enum TTipoItem {
    ItemBonusOuGrupo = 1, // an active master's grant, or a sub-group heading
    ItemAcao = 2,         // a rules action of the category, or an active row of "Ativas"
    ItemAcaoGrupo = 3,    // a rules action inside a sub-group
    ItemEntradaGrupo = 4, // a switchable benefit under a heading, or a conditional feat ("97")
    ItemEntrada = 5,      // a switchable benefit of the category
    ItemLimpar = 98,      // "Limpar os Favoritos"
};

struct TItemLista {
    int tag = 0;
    QString tagString;  // the action id
    QString nome;       // NOME, first line
    QString linha2;     // LBM, second line
    QString condicao;   // LBB: "Condição: " + the condition, or empty
    QString texto;      // "(id) name" CR second line
    QString estilo;     // the theme's style name
    int altura = 37;
    int topo = 0;
    // An active row of "Ativas": its ID and ACAO, so the detail acts on that very row
    // (the master's grants share action id 50).
    qint64 idLinha = 0;
    QString acaoLinha;
};

struct TModeloLista {
    QList<TItemLista> itens;
    int altura = 0;   // where the next item would go: the list's height
    QString erro;     // the failure that cut the listing short; the items before it stay
};

// What one listing is about.
struct TPedidoLista {
    QString raiz;             // the category: "0", a root id, "90", "97", "99"
    int tema = 1;             // 1 Medieval ("M" styles), anything else Outline ("O")
    QString fontes;           // the campaign's source books as stored; blank: no filter
    QString busca;            // the search text of "90"
    bool aliados = false;     // an ally's list: its origins are in ativosAliado
    QString ativosPersonagem; // vAllAtivos
    QString ativosAliado;     // vAtivosAli
};

// What the listing reads besides the rules database (Regras::Banco()).
struct TFontesLista {
    // The owner's active rows of the campaign, as read once for this listing.
    const QList<TLinhaAtivo> *ativos = nullptr;
    // The store holding [FavACA], [FavTAL], [FavITM], [FavHAB].
    IniStore *favoritos = nullptr;
    // The activatable-benefit list (rows of eight texts, Uteis::ActivatableBenefits()).
    const QVector<QStringList> *beneficios = nullptr;
    // The owner's numbers written into a name (Acoes::MudaTag).
    std::function<QString(const QString &)> mudaTag;
    // The duration text of an effect by id or origin ("3 Rodadas").
    std::function<QString(const QString &id, const QString &org)> rods;
};

// A statement on the rules database with every outside value bound, one "?" per value.
struct TConsultaLista {
    QString sql;
    QList<std::variant<qint64, QString>> valores;

    TConsultaLista &operator<<(const QString &texto);
    // " in (?,?,?)" with one value per id; an empty list (" in (NULL)") matches nothing.
    TConsultaLista &Em(const QList<qint64> &ids);
    TConsultaLista &Valor(const std::variant<qint64, QString> &v);
    // Run on Regras::Banco(), answered as record text.
    QString Registros() const;
};

// The tail of an ORDER BY CASE ID over the favourites, most used first:
// " WHEN 7 THEN 1 WHEN 12 THEN 2 ELSE 3 END;". Only whole numbers above 0 are kept;
// equal counts keep the list's order; no favourites: "".
QString OrdenaFav(const QString &favoritos, const std::function<int(const QString &id)> &contagem);
// The same over [FavACA] of a store (Favoritos and one count per id).
QString OrdenaFav(const IniStore &store);
// The favourites that OrdenaFav keeps, in the list's order.
QList<qint64> FavoritosInteiros(const QString &favoritos);

// The category's main statement: its rules actions, the active ones of "Ativas", the
// search or the favourites.
TConsultaLista ConsultaPrincipal(const TPedidoLista &pedido, const QList<TLinhaAtivo> &ativos, const IniStore &favoritos);

// The condition of a benefit text: after its first "<BC>" up to the next "|".
QString Condicao(const QString &beneficios);

// The list of one category. Errors are caught: the items built so far stay and the
// failure is traced and kept in erro.
TModeloLista Monta(const TPedidoLista &pedido, const TFontesLista &fontes);

// The sheet's and the tracker's channel pollers, each when its form exists.
class IRetornosCanal {
public:
    virtual ~IRetornosCanal() = default;
    // Stopped, set to this interval and started again.
    virtual void Intervalo(int ms) = 0;
};

// The program's pollers: each form sets its own while it exists.
struct TRetornosPrograma : IRetornosCanal {
    std::function<void(int ms)> ficha;
    std::function<void(int ms)> rastreador;
    void Intervalo(int ms) override;
};
TRetornosPrograma &RetornosPrograma();

inline constexpr int RetornoLento = 6000;
inline constexpr int RetornoNormal = 500;

// The whole listing for the actions form: the owner from CallingFormName, one read of its
// active rows, the duration cache loaded from them and emptied at the end, the pollers
// slowed and put back. A failed read of the rows reaches the caller (after the pollers
// and the cache are put back); any later failure leaves a partial list.
TModeloLista Listar(const QString &raiz, const QString &busca, TServicoAcoes &servico, IRetornosCanal &retornos);
TModeloLista Listar(const QString &raiz, const QString &busca);

}
