/*
 * Builds the model of the actions list for one root: rules rows from the database, the owner's
 * active rows and the benefits held in memory become items with texts, style and position. Listar
 * works out the owner from the calling form, reads the active rows and passes them with the
 * request to Monta, which replaces absent sources by empty ones and turns a failure into the
 * model's erro. TMontador then appends the items in display order, moving the running height on
 * with each one. Roots "0", "90", "97" and "99" bring in active rows, search hits, conditional
 * feats and favourites. SQL text and bound values grow together in TConsultaLista, so they must be
 * appended in the same order.
 */
#include "ListaAcoes.h"

#include "Campanha.h"
#include "ClassesBeneficio.h"
#include "CodigoAcao.h"
#include "IBancoRegras.h"
#include "IniStore.h"
#include "LeituraRegras.h"
#include "Listas.h"
#include "MudaTag.h"
#include "RepositorioAtivos.h"
#include "ServicoAcoes.h"
#include "Sessao.h"
#include "Stores.h"
#include "Tags.h"
#include "Texto.h"
#include "Trace.h"

#include <QSet>
#include <algorithm>
#include <variant>

namespace Acoes {

namespace {

const QString kCR = QStringLiteral("\r");

// Empty pieces are skipped; a piece that toLongLong cannot read would come out as 0, so this
// relies on ListaInteiros to leave numbers only.
QList<qint64> Inteiros(const QString &lista)
{
    QList<qint64> r;
    for (const QString &p : Uteis::ListaInteiros(lista).split(QLatin1Char(','), Qt::SkipEmptyParts))
        r << p.toLongLong();
    return r;
}

// " and ID_FON in (...)" with the campaign's sources; nothing when they are blank.
void FiltroFontes(TConsultaLista &c, const QString &fontes)
{
    // The test is on the text, not on the numbers read from it: a non-blank list that yields no
    // number still filters, as "in (NULL)", and matches no row instead of lifting the filter.
    if (!fontes.trimmed().isEmpty())
        (c << QStringLiteral(" and ID_FON")).Em(Inteiros(fontes));
}

// "%" and "_" typed by the user match themselves.
QString PadraoLike(const QString &texto)
{
    QString t = texto;
    // The backslash has to be doubled first, or the ones added below for "%" and "_" would be
    // doubled too. Typing 5%_ gives %5\%\_%, which works only together with the ESCAPE '\' clause
    // in ConsultaPrincipal.
    t.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    t.replace(QLatin1Char('%'), QStringLiteral("\\%"));
    t.replace(QLatin1Char('_'), QStringLiteral("\\_"));
    return QLatin1Char('%') + t + QLatin1Char('%');
}

QString LinhaTempo(const QString &tempo, const QString &oportunidade)
{
    return QStringLiteral("Tempo: ") + tempo +
           (oportunidade == QLatin1String("1") ? QStringLiteral(" (Gera Ataque de Oportunidade)") : QString());
}

// Counts from the row's own start round and length against the session's current round; a field
// that is not a number counts as 0.
QString Duracao(const TLinhaAtivo &l)
{
    auto n = [](const QString &t) {
        bool ok = false;
        const int v = t.trimmed().toInt(&ok);
        return ok ? v : 0;
    };
    return QString::number(RodadasRestantes(n(l.rodada), n(l.rods), Sessao().vRodada)) + QStringLiteral(" Rodadas");
}

// Which block of "Ativas" an active row belongs to: by its origin key, so every row is
// listed once whatever its id.
enum TBloco { Regra, Bonus, Habilidade, Material, Talento, Magia, Item, Caracteristica, Outro, NBlocos };

// The order of the tests decides: id 50 is a bonus whatever its origin, then the origin prefix
// wins over the id. A row with id 12 and origin "TAL_3" is a Talento; the same id without a known
// prefix is a Regra.
TBloco BlocoDe(const TLinhaAtivo &l)
{
    bool ok = false;
    const int id = LeId(l.idAcao, &ok);
    if (id == 50)
        return Bonus;
    const QString &o = l.org;
    if (o.startsWith(QLatin1String("HAB_")))
        return Habilidade;
    if (o.startsWith(QLatin1String("MAT_")))
        return Material;
    if (o.startsWith(QLatin1String("TAL_")))
        return Talento;
    if (o.startsWith(QLatin1String("MAG_")))
        return Magia;
    if (o.startsWith(QLatin1String("ITM_")))
        return Item;
    if (o.startsWith(QLatin1String("CAR_")) || o.startsWith(QLatin1String("DEF_")))
        return Caracteristica;
    // Reached only when no prefix matched. Rows classed as Regra are the ones ConsultaPrincipal
    // fetches from the rules table for root "0", so moving this range moves rows between that
    // query and Ativas.
    if (id > 0 && id <= 430)
        return Regra;
    return Outro;
}

// Keeps references to the request, the sources and the model, so all three must outlive it. It
// dereferences ativos, favoritos and beneficios without a test; the free function Monta makes sure
// they are set.
class TMontador {
public:
    TMontador(const TPedidoLista &p, const TFontesLista &f, TModeloLista &m)
        : p(p), f(f), m(m), sufixoTema(p.tema == 1 ? QStringLiteral("M") : QStringLiteral("O"))
    {
        for (const TLinhaAtivo &l : *f.ativos) {
            bool ok = false;
            const int id = LeId(l.idAcao, &ok);
            if (ok)
                ativos.insert(id);
        }
        fontes = Inteiros(p.fontes);
        // Same rule as FiltroFontes: a non-blank text filters even if no number came out of it.
        filtraFontes = !p.fontes.trimmed().isEmpty();
    }

    void Monta();

private:
    const TPedidoLista &p;
    const TFontesLista &f;
    TModeloLista &m;
    const QString sufixoTema;
    // Ids of the owner's active rows, for choosing style and second line; ids that LeId rejects
    // are left out.
    QSet<int> ativos;
    QList<qint64> fontes;
    bool filtraFontes = false;
    // Favourite origins in one text with a comma at both ends, so that a search for ",TAL_1," does
    // not hit "TAL_12".
    QString origensFavoritas;
    bool querLimpar = false;

    // Style names are put together from parts: active, theme 1 and dois give "StyleAtivoM2";
    // inactive in another theme without dois gives "StyleInativoO".
    QString Estilo(bool ativo, bool dois) const
    {
        return (ativo ? QStringLiteral("StyleAtivo") : QStringLiteral("StyleInativo")) + sufixoTema +
               (dois ? QStringLiteral("2") : QString());
    }
    QString Muda(const QString &t) const { return f.mudaTag ? f.mudaTag(t) : t; }
    QString Rods(const QString &id, const QString &org) const { return f.rods ? f.rods(id, org) : QString(); }
    bool OrigemAtiva(const QString &org) const
    {
        return Uteis::ListContains(org, p.aliados ? p.ativosAliado : p.ativosPersonagem, true, false, false);
    }
    // The item gets the current height as its top before the height moves on. passo is the
    // distance to the next item and is independent of the item's own altura: a group heading is 30
    // high but advances 31.
    void Poe(TItemLista item, int passo)
    {
        item.topo = m.altura;
        m.itens << item;
        m.altura += passo;
    }

    void OrigensFavoritas();
    void Acoes(const QString &registros, int tag);
    void Ativas();
    void Grupos();
    void Entrada(int posicao, int tag, bool sobGrupo);
};

// Does its work for root "99" only. It must run before the benefits loop of Monta, which looks
// each entry's origin up in origensFavoritas.
void TMontador::OrigensFavoritas()
{
    if (p.raiz != QLatin1String("99"))
        return;
    auto origens = [this](const char *secao) {
        return f.favoritos->doc.value(QString::fromLatin1(secao), QStringLiteral("Favoritos"));
    };
    const QString tal = origens("FavTAL"), itm = origens("FavITM"), hab = origens("FavHAB");
    origensFavoritas = QStringLiteral(",") + tal + QStringLiteral(",") + itm + QStringLiteral(",") + hab +
                       QStringLiteral(",");
    querLimpar = !tal.isEmpty() || !itm.isEmpty() || !hab.isEmpty();
}

// Shared by the main query and the groups, which differ only in the tag they pass. Records without
// an id are skipped.
void TMontador::Acoes(const QString &registros, int tag)
{
    Uteis::RecordReader r(registros);
    while (r.next()) {
        const QString id = r.value(u"ID");
        if (id.isEmpty())
            continue;
        const bool ativo = ativos.contains(LeId(id, nullptr));
        TItemLista i;
        i.tag = tag;
        i.tagString = id;
        // The cut to 50 characters applies to the stored text, before Muda; what Muda returns is
        // not cut again.
        i.nome = Muda(r.value(u"ACAO").left(50));
        i.estilo = Estilo(ativo, false);
        i.linha2 = ativo ? QStringLiteral("Restam: ") + Rods(id, QStringLiteral("x"))
                         : LinhaTempo(r.value(u"TEMPO").left(50), r.value(u"OPORTUNIDADE"));
        i.texto = QStringLiteral("(") + id + QStringLiteral(") ") + i.nome + kCR + i.linha2;
        Poe(i, 61);
    }
}

// Sorts the rows into blocks first and then prints block by block, so rows keep their given order
// inside a block.
void TMontador::Ativas()
{
    QList<const TLinhaAtivo *> blocos[NBlocos];
    for (const TLinhaAtivo &l : *f.ativos)
        blocos[BlocoDe(l)] << &l;
    // Regra is left out because those rows already came from the main query. A new TBloco value
    // must be added here too, or its rows would silently not be listed.
    static const TBloco ordem[] = {Bonus, Habilidade, Material, Talento, Magia, Item, Caracteristica, Outro};
    for (TBloco b : ordem) {
        for (const TLinhaAtivo *l : blocos[b]) {
            TItemLista i;
            i.tag = b == Bonus ? ItemBonusOuGrupo : ItemAcao;
            i.tagString = l->idAcao;
            i.nome = Muda(l->acao.left(50));
            i.estilo = Estilo(true, false);
            // The row's own rounds: grants share their id.
            i.linha2 = QStringLiteral("Restam: ") + Duracao(*l);
            i.texto = QStringLiteral("(") + l->idAcao + QStringLiteral(") ") + i.nome + kCR + i.linha2;
            // The row id and the unaltered action text travel with the item, since tagString may
            // be the same for several grants and nome has been cut and passed through Muda.
            i.idLinha = l->id;
            i.acaoLinha = l->acao;
            Poe(i, 61);
        }
    }
}

// Puts a heading for each group under the root, then the group's actions, then its benefits. The
// outer result is already read into a string, so the inner queries do not run inside an open one.
void TMontador::Grupos()
{
    TConsultaLista c;
    // RAIZ above 0 marks a group here, while ConsultaPrincipal takes the rows where it is 0;
    // coalesce makes a null count as 0, so such a row is an action and not a heading.
    c << QStringLiteral("Select ID,ACAO From acoes Where ID > 11 and coalesce(RAIZ,0) > 0");
    FiltroFontes(c, p.fontes);
    c << QStringLiteral(" and ID_ACAO_RAIZ = ");
    c.Valor(qint64(LeId(p.raiz, nullptr))) << QStringLiteral(" order by ACAO");
    Uteis::RecordReader r(c.Registros());
    while (r.next()) {
        const QString id = r.value(u"ID");
        if (id.isEmpty())
            continue;
        TItemLista h;
        h.tag = ItemBonusOuGrupo;
        h.tagString = id;
        h.nome = Muda(r.value(u"ACAO").left(50));
        h.estilo = QStringLiteral("Separador") + sufixoTema;
        h.altura = 30;
        h.texto = QStringLiteral("(") + id + QStringLiteral(") ") + h.nome;
        Poe(h, 31);

        TConsultaLista a;
        a << QStringLiteral("Select ID,ACAO,TEMPO,OPORTUNIDADE From acoes Where ");
        // The source filter comes first with a trailing "and", because no condition precedes it
        // that FiltroFontes could attach its leading "and" to.
        if (filtraFontes)
            (a << QStringLiteral("ID_FON")).Em(fontes) << QStringLiteral(" and ");
        a << QStringLiteral("ID_ACAO_RAIZ = ");
        a.Valor(qint64(LeId(id, nullptr))) << QStringLiteral(" order by ACAO");
        Acoes(a.Registros(), ItemAcaoGrupo);

        const QVector<QStringList> &lista = *f.beneficios;
        for (int pos = 0; pos < lista.size(); ++pos)
            if (lista[pos].value(0).trimmed() == id)
                Entrada(pos, ItemEntradaGrupo, true);
    }
}

// posicao must be the index in the whole benefits list, not in a filtered one, because the item's
// id is derived from it together with the origin.
void TMontador::Entrada(int posicao, int tag, bool sobGrupo)
{
    // value() gives an empty text for a field the row lacks, so a short row shows blanks instead
    // of failing.
    const QStringList &e = (*f.beneficios)[posicao];
    const QString nome = e.value(1), beneficios = e.value(2), tempo = e.value(4), oportunidade = e.value(5),
                  org = e.value(7);
    const QString id = QString::number(IdDaLista(posicao, org));

    QString sufixoNome, sufixoTexto;
    if (org.contains(QLatin1String("TAL_")))
        sufixoNome = sufixoTexto = QStringLiteral(" (Talento)");
    else if (org.contains(QLatin1String("ITM_")))
        sufixoNome = sufixoTexto = QStringLiteral(" (Item)");
    else if (org.contains(QLatin1String("HAB_")))
        sufixoNome = sufixoTexto = QStringLiteral(" (Habilidade de Arma/Armadura)");
    else if (org.contains(QLatin1String("MAT_")))
        sufixoNome = sufixoTexto = QStringLiteral(" (Material)");
    else if (org.contains(QLatin1String("DEF_")))
        sufixoNome = sufixoTexto = QStringLiteral(" (Defeito)");
    else if (org.contains(QLatin1String("CAR_"))) {
        // The one case where the two suffixes can differ: outside a group the name carries the
        // plural, while texto keeps the singular.
        sufixoNome = sobGrupo ? QStringLiteral(" (Característica)") : QStringLiteral(" (Características)");
        sufixoTexto = QStringLiteral(" (Característica)");
    }

    const QString condicao = Condicao(beneficios);
    // Two tests of activity are in play. The style follows the id; the second line follows the
    // origin for ItemEntradaGrupo and the id for other tags; texto follows the origin whatever the
    // tag.
    const bool idAtivo = ativos.contains(id.toInt());
    const bool origemAtiva = OrigemAtiva(org);
    const bool mostraRestam = tag == ItemEntradaGrupo ? origemAtiva : idAtivo;
    const QString restam = QStringLiteral("Restam: ") + Rods(id, org);
    const QString tempoLinha = LinhaTempo(tempo, oportunidade);

    TItemLista i;
    i.tag = tag;
    i.tagString = id;
    // The condition line makes the item taller, 54 instead of 37, but the step to the next item
    // stays 61.
    i.altura = condicao.isEmpty() ? 37 : 54;
    i.nome = Muda(nome + sufixoNome);
    i.estilo = Estilo(idAtivo, tag == ItemEntradaGrupo);
    i.linha2 = mostraRestam ? restam : tempoLinha;
    if (!condicao.isEmpty())
        i.condicao = QStringLiteral("Condição: ") + condicao;
    // A condition takes the place of the rounds or the time in texto; linha2 still carries them.
    i.texto = QStringLiteral("(") + id + QStringLiteral(") ") + Muda(nome + sufixoTexto) + kCR +
              (!condicao.isEmpty() ? i.condicao : origemAtiva ? restam : tempoLinha);
    Poe(i, 61);
}

void TMontador::Monta()
{
    const QString &r = p.raiz;
    // With nothing active, root "0" gives an empty model without touching the database.
    if (r == QLatin1String("0") && f.ativos->isEmpty())
        return;
    // An empty id list (no favourites, no active rules action) matches no row.
    const QString registros = ConsultaPrincipal(p, *f.ativos, *f.favoritos).Registros();
    OrigensFavoritas();
    // A record tag in the result means at least one favourite action was found, so the clearing
    // item is offered even when no feat, item or ability is a favourite.
    if (r == QLatin1String("99") && registros.contains(QLatin1String("<Reg_")))
        querLimpar = true;
    Acoes(registros, ItemAcao);
    if (r == QLatin1String("0"))
        Ativas();
    Grupos();

    const QVector<QStringList> &lista = *f.beneficios;
    const QString busca = p.busca.toLower();
    for (int pos = 0; pos < lista.size(); ++pos) {
        // The three tests are joined, so an entry that meets several is placed once. The search
        // looks at the name only, ignoring case, and an empty search adds nothing here, whereas
        // the SQL search also covers the description.
        const QStringList &e = lista[pos];
        const bool daRaiz = e.value(0).trimmed() == r;
        const bool favorita = r == QLatin1String("99") &&
                              origensFavoritas.contains(QLatin1Char(',') + e.value(7) + QLatin1Char(','));
        const bool achada = r == QLatin1String("90") && !busca.isEmpty() && e.value(1).toLower().contains(busca);
        if (daRaiz || favorita || achada)
            Entrada(pos, ItemEntrada, false);
    }
    // Root "97" also gathers feats from any root that carry the BC marker. The group tag gives
    // them the style ending in "2" and the origin-based second line, while sobGrupo stays false.
    if (r == QLatin1String("97"))
        for (int pos = 0; pos < lista.size(); ++pos)
            if (lista[pos].value(7).contains(QLatin1String("TAL_")) &&
                lista[pos].value(2).contains(QLatin1String("<BC>")))
                Entrada(pos, ItemEntradaGrupo, false);

    // Placed last, so it closes the list; Acoes, OrigensFavoritas and the record test above are
    // done by then.
    if (querLimpar) {
        TItemLista i;
        i.tag = ItemLimpar;
        i.tagString = QStringLiteral("0");
        i.nome = QStringLiteral("Limpar os Favoritos");
        i.estilo = Estilo(false, false);
        i.linha2 = QStringLiteral("Limpa esta Lista");
        i.texto = QStringLiteral("(0) Limpar os Favoritos\rLimpa esta Lista");
        Poe(i, 61);
    }
}

}

// Appends the text as it is, with nothing escaped, so pass program text here and hand user input
// to Valor.
TConsultaLista &TConsultaLista::operator<<(const QString &texto)
{
    sql += texto;
    return *this;
}

// Adds one placeholder per id: 3 and 5 give " in (?,?)". For an empty list it compares with NULL,
// which is never true, so no row matches.
TConsultaLista &TConsultaLista::Em(const QList<qint64> &ids)
{
    if (ids.isEmpty()) {
        sql += QStringLiteral(" in (NULL)");
        return *this;
    }
    QStringList marcas;
    for (qint64 id : ids) {
        marcas << QStringLiteral("?");
        valores << id;
    }
    sql += QStringLiteral(" in (") + marcas.join(QLatin1Char(',')) + QLatin1Char(')');
    return *this;
}

// Marker and value are added together; this pairing is what keeps the positions right in
// Registros.
TConsultaLista &TConsultaLista::Valor(const std::variant<qint64, QString> &v)
{
    sql += QStringLiteral("?");
    valores << v;
    return *this;
}

// Binding positions start at 1, hence i + 1. The number of "?" in the text must equal the number
// of values, in the same order.
QString TConsultaLista::Registros() const
{
    Sql::Comando q = Regras::Banco().Prepara(sql);
    for (int i = 0; i < valores.size(); ++i) {
        if (const qint64 *n = std::get_if<qint64>(&valores[i]))
            q.bind(i + 1, *n);
        else
            q.bind(i + 1, std::get<QString>(valores[i]));
    }
    return Regras::Registros(q);
}

// Keeps positive whole numbers in their order, repeats included: "12, x,0,-3,7" gives 12 and 7.
QList<qint64> FavoritosInteiros(const QString &favoritos)
{
    QList<qint64> r;
    for (const QString &item : favoritos.split(QLatin1Char(','))) {
        bool ok = false;
        const qint64 n = item.trimmed().toLongLong(&ok);
        if (ok && n > 0)
            r << n;
    }
    return r;
}

// Builds the tail of an "ORDER BY CASE ID" clause, highest count first. "5,8,9" with counts 1, 4
// and 1 gives WHEN 8 THEN 1, WHEN 5 THEN 2, WHEN 9 THEN 3, ELSE 4. An empty text gives an empty
// result, and without a contagem all counts are 0.
QString OrdenaFav(const QString &favoritos, const std::function<int(const QString &id)> &contagem)
{
    if (favoritos.isEmpty())
        return {};
    struct TFav {
        qint64 id;
        int n;
    };
    QList<TFav> f;
    for (qint64 id : FavoritosInteiros(favoritos))
        f << TFav{id, contagem ? contagem(QString::number(id)) : 0};
    // Stable: equal counts keep the list's order.
    std::stable_sort(f.begin(), f.end(), [](const TFav &a, const TFav &b) { return a.n > b.n; });
    QString r;
    for (int i = 0; i < f.size(); ++i)
        r += QStringLiteral(" WHEN %1 THEN %2").arg(f[i].id).arg(i + 1);
    return r + QStringLiteral(" ELSE %1 END;").arg(f.size() + 1);
}

// Chooses the main query by root. Root "0" selects by the active ids alone and returns early,
// without the source filter or the ID > 11 limit that the other roots share.
TConsultaLista ConsultaPrincipal(const TPedidoLista &p, const QList<TLinhaAtivo> &ativos, const IniStore &fav)
{
    TConsultaLista c;
    c << QStringLiteral("Select ID,ACAO,RAIZ,ID_ACAO_RAIZ,TEMPO,OPORTUNIDADE From acoes Where ");
    const QString &r = p.raiz;
    if (r == QLatin1String("0")) {
        QList<qint64> regras;
        for (const TLinhaAtivo &l : ativos)
            if (BlocoDe(l) == Regra)
                regras << LeId(l.idAcao, nullptr);
        // std::unique removes neighbouring repeats only, so the sort has to come first. Ids 40,
        // 12, 40 become 12, 40.
        std::sort(regras.begin(), regras.end());
        regras.erase(std::unique(regras.begin(), regras.end()), regras.end());
        (c << QStringLiteral("ID")).Em(regras) << QStringLiteral(" order by ACAO");
        return c;
    }
    c << QStringLiteral("ID > 11 and coalesce(RAIZ,0) = 0");
    FiltroFontes(c, p.fontes);
    if (r == QLatin1String("90")) {
        // Bound twice, once for ACAO and once for DESCRICAO, as each placeholder needs its own
        // value.
        const QString padrao = PadraoLike(p.busca);
        c << QStringLiteral(" and (ACAO Like ");
        c.Valor(padrao) << QStringLiteral(" ESCAPE '\\' or DESCRICAO Like ");
        c.Valor(padrao) << QStringLiteral(" ESCAPE '\\') order by ACAO");
    } else if (r == QLatin1String("99")) {
        (c << QStringLiteral(" and ID")).Em(FavoritosInteiros(fav.doc.value(QStringLiteral("FavACA"), QStringLiteral("Favoritos"))));
        // Built from whole numbers only.
        const QString ordem = OrdenaFav(fav);
        // The text from OrdenaFav ends with a semicolon, so nothing may be appended after it.
        if (!ordem.isEmpty())
            c << QStringLiteral(" ORDER BY CASE ID") << ordem;
    } else {
        c << QStringLiteral(" and ID_ACAO_RAIZ = ");
        c.Valor(qint64(LeId(r, nullptr))) << QStringLiteral(" order by ACAO");
    }
    return c;
}

// The counts sit in the same section as the list, under the id as key; a missing or unreadable
// count is 0. The lambda may capture locals by reference because it is called before this function
// returns.
QString OrdenaFav(const IniStore &store)
{
    const QString secao = QStringLiteral("FavACA");
    return OrdenaFav(store.doc.value(secao, QStringLiteral("Favoritos")), [&store, &secao](const QString &id) {
        bool ok = false;
        const int n = store.doc.value(secao, id).trimmed().toInt(&ok);
        return ok ? n : 0;
    });
}

// Takes the text between the first BC marker and the next bar, so a marker followed by "x|" gives
// "x". Without the marker or a closing bar the result is empty; the 4 added below is the marker's
// length.
QString Condicao(const QString &beneficios)
{
    const int bc = beneficios.indexOf(QLatin1String("<BC>"));
    if (bc < 0)
        return {};
    const int inicio = bc + 4;
    const int barra = beneficios.indexOf(QLatin1Char('|'), inicio);
    return barra < 0 ? QString() : beneficios.mid(inicio, barra - inicio);
}

TModeloLista Monta(const TPedidoLista &pedido, const TFontesLista &fontes)
{
    TModeloLista m;
    const QList<TLinhaAtivo> nenhum;
    const QVector<QStringList> vazia;
    IniStore semFavoritos;
    TFontesLista f = fontes;
    if (!f.ativos)
        f.ativos = &nenhum;
    if (!f.beneficios)
        f.beneficios = &vazia;
    if (!f.favoritos)
        f.favoritos = &semFavoritos;
    try {
        TMontador(pedido, f, m).Monta();
    } catch (const Sql::Erro &e) {
        // Items placed before the failure stay in the model, so a caller must look at erro and not
        // judge by an empty list.
        m.erro = e.mensagem;
        Regras::RegistraFalha(QStringLiteral("TFrmAcoes.Listar: "), e);
    } catch (const std::exception &e) {
        m.erro = QString::fromUtf8(e.what());
        Uteis::AppendError(Uteis::ProcAtual() + QStringLiteral(" - TFrmAcoes.Listar: ") + m.erro);
    }
    return m;
}

// Either callback may be unset; those that are set get the same interval.
void TRetornosPrograma::Intervalo(int ms)
{
    if (ficha)
        ficha(ms);
    if (rastreador)
        rastreador(ms);
}

TRetornosPrograma &RetornosPrograma()
{
    // Created on the first call and shared by all callers, so callbacks set on it stay in effect
    // for later listings.
    static TRetornosPrograma r;
    return r;
}

TModeloLista Listar(const QString &raiz, const QString &busca, TServicoAcoes &servico, IRetornosCanal &retornos)
{
    retornos.Intervalo(RetornoLento);
    Uteis::Trace(QStringLiteral("TFrmAcoes.Listar"));
    // Put back on every way out, a failure included.
    struct TRestaura {
        TServicoAcoes &s;
        IRetornosCanal &r;
        // Runs after the model has been built, when the rounds are already written into its texts,
        // so clearing them in the service does not affect the result.
        ~TRestaura()
        {
            r.Intervalo(RetornoNormal);
            s.LimpaRods();
        }
    } restaura{servico, retornos};

    TSessao &s = Sessao();
    const QString &chamador = s.CallingFormName;
    // The branches below are tried in order and the first match wins. A calling form that matches
    // none leaves the owner in servico.selecionada as it was.
    auto em = [&chamador](const char *forma) {
        return Uteis::ListContains(QString::fromLatin1(forma), chamador, true, true, true);
    };
    if (em("FrmINI")) {
        servico.selecionada.modoDono = QStringLiteral("M");
        s.vID_PER = QStringLiteral("0");
        servico.selecionada.chaveDono = s.vTPINI;
    } else if (em("FrmFichas") || em("FrmFormas")) {
        // Text that is not a number parses to 0 and a negative id is raised to 0. The owner key
        // below uses the text itself: "12" gives "PDJ_12".
        servico.idDono = std::max<qint64>(0, s.vID_PER.trimmed().toLongLong());
        servico.selecionada.modoDono = QStringLiteral("P");
        servico.selecionada.chaveDono = QStringLiteral("PDJ_") + s.vID_PER;
    } else if (em("FrmAliados")) {
        servico.idDono = std::max<qint64>(0, s.vID_PER.trimmed().toLongLong());
        servico.selecionada.modoDono = QStringLiteral("M");
        servico.selecionada.chaveDono = s.vTPINI;
    }
    const qint64 campanha = std::max<qint64>(0, s.vID_CMP.trimmed().toLongLong());

    // The one read of the owner's rows: the activity tests and the durations use it.
    const QList<TLinhaAtivo> ativos = servico.Repositorio().DoDono(servico.selecionada.chaveDono, campanha, false);
    // Must come before Monta, whose rods callback asks this service for the rounds while the items
    // are being built.
    servico.CarregaRods(ativos);

    TPedidoLista p;
    p.raiz = raiz;
    p.tema = s.vTema;
    p.fontes = Campanha().vFontes;
    p.busca = busca;
    p.aliados = s.OrgPDJ == QLatin1String("Aliados");
    p.ativosPersonagem = s.vAllAtivos;
    p.ativosAliado = s.vAtivosAli;

    TFontesLista f;
    // f borrows the local ativos and, through the rods lambda, servico; it must not be kept beyond
    // this call.
    f.ativos = &ativos;
    // The session's vPDJ decides whether favourites and their counts are read from the Ficha store
    // or the Ini store.
    f.favoritos = &Uteis::Store(s.vPDJ ? Uteis::Doc::Ficha : Uteis::Doc::Ini);
    f.beneficios = &Uteis::ActivatableBenefits();
    f.mudaTag = [](const QString &t) { return Acoes::MudaTag(t); };
    f.rods = [&servico](const QString &id, const QString &org) { return servico.GetRods(id, org); };
    TModeloLista m = Monta(p, f);
    Uteis::Trace(QStringLiteral("TFrmAcoes.Listar_End"));
    return m;
}

TModeloLista Listar(const QString &raiz, const QString &busca)
{
    // Runs the full version with the program's shared service and its shared interval callbacks.
    return Listar(raiz, busca, ServicoAcoes(), RetornosPrograma());
}

}
