#pragma once
// How any form opens the rules browser and gets a pick back. Three openings: reading
// one entry or help topic, browsing, and picking for the form that asks. Each opening
// carries its own request, so nothing of an earlier picker applies to a later one, and
// a pick goes to the receiver named in the request that asked for it.
// The forms of other parts code against this header only; the browser's form library
// installs the real opener, tests install a recording one.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <optional>

namespace Descricoes {

// Kinds of entries, the same numbers in the browser's list and in its pages.
enum TipoEntrada : int {
    Acoes = 0,
    Armas = 1,
    CaracteristicasDefeitos = 2,
    Classes = 3,
    Divindades = 4,
    Dominios = 5,
    Escolas = 6,
    Habilidades = 7,
    Itens = 8,
    Magias = 9,
    Manobras = 10,
    Materiais = 11,
    Mecanicas = 12, // help topics are rows of this kind
    Modelos = 13,
    Organizacoes = 14,
    Pericias = 15,
    Planos = 16,
    Poderes = 17,
    Racas = 18,
    Talentos = 19,
    Criaturas = 20, // the browser's list opens the bestiary for it
};

// One comparison of a dados.item column with a value the program writes itself.
class TComparacao {
public:
    enum Operador { Igual, Diferente, Como, NaoComo, Maior, Menor, MaiorIgual, MenorIgual };

    // A text value, written quoted; a whole-number value, written as digits.
    static TComparacao Texto(const QString &coluna, Operador op, const QString &valor);
    static TComparacao Inteiro(const QString &coluna, Operador op, qint64 valor);
    // A number with two decimals and a point ("VALOR < 800.00"); a value that is not a
    // finite number counts as 0.
    static TComparacao Decimal(const QString &coluna, Operador op, double valor);
    // "ID in (1,2)"; an empty list matches nothing ("0 = 1").
    static TComparacao Lista(const QString &coluna, const QList<qint64> &valores);
    // Every one of the comparisons, in parentheses: "(A and B)".
    static TComparacao Todos(const QList<TComparacao> &partes);
    // Compares Coalesce(coluna, padrao) in place of the column.
    TComparacao Coalescido(const QString &padrao) const;
    TComparacao Coalescido(qint64 padrao) const;

    QString Sql() const;
    // The value when it is a text, else an empty text.
    QString ValorTexto() const { return m_inteiro ? QString() : m_texto; }

private:
    QString m_coluna;
    Operador m_op = Igual;
    bool m_inteiro = false;
    std::optional<QString> m_sql; // a list or a compound, already written
    QString m_texto;
    qint64 m_numero = 0;
    std::optional<QString> m_padrao; // already written as SQL
};

// A condition on dados.item: groups joined by "and", the comparisons of a group by "or".
// Built in code, never from typed text, so its SQL is the program's own.
//   TFiltroItem().E(TComparacao::Texto("CLASSIFICACAO", TComparacao::Igual, "Munição"))
//   -> " and CLASSIFICACAO = 'Munição'"
class TFiltroItem {
public:
    TFiltroItem &E(const TComparacao &c) { return Ou({c}); }
    TFiltroItem &Ou(const QList<TComparacao> &grupo);
    // Rows added whatever the other groups say, written last: " or ID = 7" or
    // " or ID in (7,8)". A listing's conditions after the filter still apply to them.
    TFiltroItem &OuIds(const QList<qint64> &ids);
    bool Vazio() const { return m_grupos.isEmpty() && m_ids.isEmpty(); }
    // " and A and (B or C)"; empty without groups. Appended as it is to item listings.
    QString Sql() const;
    // The first text value it compares with: the item class it preselects.
    QString ClasseCitada() const;
    // A filter over several classes (a shop's stock): no class is preselected, since a
    // chosen class would replace the filter.
    TFiltroItem &SemClasse()
    {
        m_semClasse = true;
        return *this;
    }
    // Whether the rendered condition holds a word ("Armadura", "Escudo").
    bool Contem(const QString &palavra) const { return Sql().contains(palavra); }

private:
    QList<QList<TComparacao>> m_grupos;
    QList<qint64> m_ids;
    bool m_semClasse = false;
};

// Items form: what a pick writes into it, and what its listing reads from it.
struct TItemParaItens {
    QString idItem;        // the chosen rules item id
    QString EdtItem;       // item name (ITEM)
    bool ChkFlutua = false;
    QString EdtITMCGs;     // CARGAS
    bool LayITMCGs = false;   // charges row shown (CONSUMO above 1)
    QString LbITMCGs;      // "Cargas" or "g,ml,un"
    bool LayMelhor = false;   // the improvement row shown
};
class IReceptorItens {
public:
    virtual ~IReceptorItens() = default;
    // Also shows BtnSetITM and hides PAddITM.
    virtual void ItemEscolhido(const TItemParaItens &item) = 0;
    virtual QString OuroTexto() const = 0; // LbPO
    virtual bool Comprando() const = 0;    // LbNmItm reads "Comprar Item"
};

// Campaign form: bans and its custom items (items through the hand-over values).
class IReceptorCampanha {
public:
    virtual ~IReceptorCampanha() = default;
    virtual void Banir(const QString &id, const QString &tipo, const QString &nome) = 0;
    virtual void AddItem() = 0;       // reads Sessao().vItem.vCstIdItem
    virtual void IniciarCustom() = 0; // starts its TCustom timer
};

// Loot form.
class IReceptorSaque {
public:
    virtual ~IReceptorSaque() = default;
    virtual void AddItem() = 0;       // reads Sessao().vItem.vCstIdItem
    virtual void IniciarCustom() = 0; // starts its TCustom timer
};

// Level form.
class IReceptorNiveis {
public:
    virtual ~IReceptorNiveis() = default;
    virtual void ClasseEscolhida(const QString &nome) = 0;  // EdtCLasses, shows BtnSetCla
    virtual void TalentoEscolhido(const QString &nome) = 0; // EdtTalento, shows BtnTAL
    // The qualifying classes the browser computed when the request had none.
    virtual void ClassesElegiveis(const QList<qint64> &ids) = 0;
};

// Places form (shop stock, several picks while the browser stays open).
class IReceptorLocais {
public:
    virtual ~IReceptorLocais() = default;
    virtual QString TipoLoja() const = 0; // CmbLocTP; empty when none is chosen
    // EdtITM and EdtITMQDT, then BtnAddITMClick with the hand-over values set.
    virtual void AdicionarEstoque(const QString &nome, int quantidade) = 0;
    virtual void Organiza() = 0;
};

// Bonus form: its spell-like ability edit EdtHsm (its change handler reads vIdMagia).
class IReceptorBonus {
public:
    virtual ~IReceptorBonus() = default;
    virtual void MagiaEscolhida(const QString &nome) = 0;
};

// Pricing form: the spell edit of its active tab.
class IReceptorCustom {
public:
    virtual ~IReceptorCustom() = default;
    virtual void MagiaEscolhida(const QString &nome) = 0;
};

// The form that receives a pick. `dono` is that form: when it is gone, the pick goes
// nowhere. Exactly the receiver of its kind is set.
struct TDestino {
    QString nome; // "FrmItens", "FrmXP_PO", "FrmNiveis", "FrmCampanha", "FrmPersona", "FrmLocais", ...
    QPointer<QObject> dono;
    IReceptorItens *itens = nullptr;
    IReceptorCampanha *campanha = nullptr;
    IReceptorSaque *saque = nullptr;
    IReceptorNiveis *niveis = nullptr;
    IReceptorLocais *locais = nullptr;
    IReceptorBonus *bonus = nullptr;
    IReceptorCustom *custom = nullptr;

    bool Vivo() const { return !dono.isNull(); }
};

// One picking request.
struct TPedidoEscolha {
    // "Armas", "Itens", "Classes", "Talentos", "Magia para HSM", "Magia para " + an item
    // kind, or a ban kind ("Arma", "Classe", "Habilidade", "Item", "Magia", "Raça", "Talento").
    QString PickKind;
    TFiltroItem PickItemFilter;
    QString PickPreselect;
    // Campaign bans: the kind being banned; the id and name picked come back through
    // IReceptorCampanha::Banir.
    QString CampaignBanKind;
    // Feats the character may take now: absent lists every feat, empty lists none.
    std::optional<QList<qint64>> LevelFeatFilter;
    // Qualifying class ids; empty: the browser computes them.
    QList<qint64> LevelClassList;
    // First level: class type "Inicial" and "meets the requirements" ticked.
    bool PrimeiroNivel = false;
    TDestino destino;

    // PickTargetForm.
    QString PickTargetForm() const { return destino.nome; }
    // " and ID in (1,2)" for the feat filter; " and 0 = 1" when it allows none; empty without one.
    QString CondicaoTalentos() const;
    QString ListaClasses() const; // "1,2,3"
};

// The opener every information button and picker uses.
class IAbridorDescricao {
public:
    virtual ~IAbridorDescricao() = default;
    // An entry's or help topic's page, shown at once without blocking; `chamador` lends
    // its window geometry. With `soLeitura` false the back button leads to the list.
    virtual void Ler(QObject *chamador, const QString &id, const QString &nome, int tipo, bool soLeitura = true) = 0;
    // Free browsing (the caller sets Sessao().CallingFormName first where it must).
    virtual void Navegar(QObject *chamador) = 0;
    virtual void Escolher(QObject *chamador, const TPedidoEscolha &pedido) = 0;
};

// The installed opener; nullptr until the browser's library or a test installs one.
IAbridorDescricao *Abridor();
void DefinirAbridor(IAbridorDescricao *abridor);

// Shortcuts that do nothing while no opener is installed.
void Ler(QObject *chamador, const QString &id, const QString &nome, int tipo, bool soLeitura = true);
void Navegar(QObject *chamador);
void Escolher(QObject *chamador, const TPedidoEscolha &pedido);

}
