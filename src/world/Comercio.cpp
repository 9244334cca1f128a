/*
 * Holds the rules of a shop and moves it between the form, its ini document and the server. Fixed
 * tables give each shop type and city size its numbers, from which AjusteTipo proposes limits,
 * quantities and a price level. Items are text rows addressed by the Sc columns; each keeps its
 * base price, and the shown price is derived from that and the shop's factor. Le and Grava mirror
 * each other on the document, while Carregar and Salvar wrap them around the shared Comercio store
 * and the server calls.
 */
#include "Comercio.h"

#include "DocumentoMundo.h"
#include "IniStore.h"
#include "Numeros.h"
#include "Stores.h"
#include "Texto.h"
#include "TiposCidade.h"

#include <algorithm>

namespace Comercio {

namespace {

QString ComS(const char *s) { return QString::fromUtf8(s); }

const char *const kComSeparador = "---------------------";

void ComG(IniStore &s, const QString &secao, const QString &chave, const QString &valor)
{
    Uteis::MemIniOp(s, QStringLiteral("G"), secao, chave, valor);
}

void ComSeparador(IniStore &s, const QString &secao)
{
    Uteis::MemIniOp(s, QStringLiteral("D"), secao, QStringLiteral("-"));
    ComG(s, secao, QStringLiteral("-"), QString::fromLatin1(kComSeparador));
}

// A missing, unreadable or negative count becomes 0, so the loops from 1 to the count simply don't
// run.
int ComQtde(const IniStore &s, const QString &secao)
{
    bool ok = false;
    const int n = s.doc.value(secao, QStringLiteral("QTDE")).trimmed().toInt(&ok);
    return ok && n > 0 ? n : 0;
}

// The first `campos` fields split at "|", then the rest.
QStringList ComDivide(const QString &texto, int campos)
{
    // The result has one entry more than `campos`, whatever the text holds. With three fields,
    // "a|b" gives a, b and two empty entries, and "a|b|c|d|e" gives a, b, c and "d|e".
    QStringList r;
    int de = 0;
    for (int i = 0; i < campos; ++i) {
        const int barra = texto.indexOf(QLatin1Char('|'), de);
        if (barra < 0) {
            r << texto.mid(de);
            de = texto.size();
            continue;
        }
        r << texto.mid(de, barra - de);
        de = barra + 1;
    }
    r << texto.mid(std::min<qsizetype>(de, texto.size()));
    return r;
}

// Rows can be shorter than the grid, so a missing cell reads as empty.
QString ComCelula(const QStringList &l, int c) { return c < l.size() ? l[c] : QString(); }

}

// The names are keys as well as labels: TipoLoja and Filtro compare them whole, and the places
// search looks for parts of them in its conditions. A renamed entry has to change in all those
// places and in the shops already saved.
const QList<TTipoLoja> &TiposLoja()
{
    static const QList<TTipoLoja> t{
        {"Alfaiataria", 2, false, 5, false, false, false},
        {"Armoaria (Mágicos e Mundanos)", 20, false, 5, true, false, false},
        {"Armoaria (Mágicos)", 10, false, 5, true, false, false},
        {"Armoaria (Mundanos)", 30, false, 5, false, false, false},
        {"Casa de Câmbio", 50, true, 5, false, false, false},
        {"Empório", 30, false, 5, false, false, false},
        {"Estábulo", 5, false, 5, false, false, false},
        {"Estalagem", 1, true, 5, false, true, false},
        {"Imobiliária", 1, false, 300, false, false, false},
        {"Joalheria", 3, false, 5, false, false, false},
        {"Loja de Componentes", 5, false, 5, false, false, false},
        {"Loja de Itens Mágicos", 20, false, 5, true, false, true},
        {"Loja de Alquimicos", 10, false, 5, false, false, false},
        {"Mercearia", 30, false, 5, false, false, false},
        {"Taverna", 2, false, 5, false, true, false},
        {"Taverna com Estalagem", 2, false, 5, false, true, false},
        {"Qualquer Item Mundano", 40, false, 5, false, false, false},
    };
    return t;
}

QStringList NomesLoja()
{
    QStringList l;
    for (const TTipoLoja &t : TiposLoja())
        l << ComS(t.nome);
    return l;
}

// The pointer leads into the static table, so it stays valid for the whole run and must not be
// deleted. It is null for an unknown name.
const TTipoLoja *TipoLoja(const QString &nome)
{
    for (const TTipoLoja &t : TiposLoja())
        if (nome == ComS(t.nome))
            return &t;
    return nullptr;
}

// AjusteTipo indexes this list by position, so its order has to agree with the list the index
// comes from. "Sortear" has no price of its own, hence the null, which must be tested before it is
// converted.
const QList<TCidadeLoja> &CidadesLoja()
{
    static const QList<TCidadeLoja> c{
        {"Sortear", 0, nullptr},        {"Acampamento", 1, "130%"},     {"Tribo", 1, "130%"},
        {"Lugarejo", 1, "125%"},        {"Comunidade", 2, "125%"},      {"Povoado", 2, "117%"},
        {"Aldeia", 2, "112%"},          {"Vila Pequena", 3, "107%"},    {"Vila Grande", 4, "102%"},
        {"Cidade Pequena", 5, "100%"},  {"Cidade Grande", 7, "97%"},    {"Megalópole", 9, "95%"},
        {"Castelo", 5, "115%"},         {"Fortaleza", 3, "115%"},       {"Cidade Fortificada", 7, "100%"},
    };
    return c;
}

// Le discards a saved price that is not in this list. The percentages of the city table are all
// here; a new one added there has to be added here too, or it would be lost on the next load.
const QStringList &Precos()
{
    static const QStringList l{
        QStringLiteral("85%"),  QStringLiteral("87%"),  QStringLiteral("90%"),  QStringLiteral("92%"),
        QStringLiteral("95%"),  QStringLiteral("97%"),  QStringLiteral("100%"), QStringLiteral("102%"),
        QStringLiteral("105%"), QStringLiteral("107%"), QStringLiteral("110%"), QStringLiteral("112%"),
        QStringLiteral("115%"), QStringLiteral("117%"), QStringLiteral("120%"), QStringLiteral("122%"),
        QStringLiteral("125%"), QStringLiteral("127%"), QStringLiteral("130%"), QStringLiteral("140%"),
        QStringLiteral("150%"), QStringLiteral("200%")};
    return l;
}

QString TextoQualidade(TQualidade q)
{
    switch (q) {
    case TQualidade::Pobre: return QStringLiteral("Pobre");
    case TQualidade::Padrao: return QStringLiteral("Padrão");
    case TQualidade::Boa: return QStringLiteral("Boa");
    case TQualidade::Nenhuma: break;
    }
    return QString();
}

// The poor quality is shown as "Pobre" but stored as "Ruim", and Le looks for the stored word. The
// others use one text for both.
QString ChaveQualidade(TQualidade q)
{
    return q == TQualidade::Pobre ? QStringLiteral("Ruim") : TextoQualidade(q);
}

TAjusteTipo AjusteTipo(const QString &tipoLoja, int indiceCidade, const QString &tipoCidade)
{
    TAjusteTipo a;
    const TTipoLoja *t = TipoLoja(tipoLoja);
    // An unknown type returns the defaults, without even the city's price level.
    if (!t)
        return a;
    const QList<TCidadeLoja> &cidades = CidadesLoja();
    // The price limit comes from the city, but not below the shop type's own floor, which lets a
    // type with dear goods have something to sell in a small place.
    a.limite = TextoValor(std::max(TiposCidade::Limite(tipoCidade), t->piso));
    const bool temCidade = indiceCidade >= 0 && indiceCidade < cidades.size();
    int n = temCidade ? cidades[indiceCidade].fator : 0;
    if (temCidade && cidades[indiceCidade].preco)
        a.preco = ComS(cidades[indiceCidade].preco);
    // A fixed type ignores the city's size. Otherwise the factors are multiplied: city 7 and shop
    // 30 give 210, so the range is 70 to 210. A fixed type of 50 gives 16 to 50. The lower bound
    // of 1 covers small products and a missing city, where n is 0.
    n = t->fixo ? t->fator : n * t->fator;
    a.de = std::max(1, n / 3);
    a.ate = std::max(1, n);
    a.qualidade = t->qualidade;
    a.amaldicoados = t->amaldicoados;
    a.ofertas = t->ofertas;
    return a;
}

QStringList LinhaPDM(const QString &texto) { return ComDivide(texto, 3); }

// Splitting six fields gives seven entries even for a short text, so the last one can be indexed
// without a check. A code "a|b" is saved as "a|b|" and comes back whole once the closing bar is
// cut.
QStringList LinhaItem(const QString &texto)
{
    QStringList l = ComDivide(texto, 6);
    // The custom code may hold "|" itself: only the row's closing one goes.
    if (l[ScCustom].endsWith(QLatin1Char('|')))
        l[ScCustom].chop(1);
    return l;
}

TLoja Le(const IniStore &store)
{
    const QString geral = QStringLiteral("Geral"), pdm = QStringLiteral("PDM"), itens = QStringLiteral("Itens");
    const IniDocument &d = store.doc;
    TLoja l;
    l.tipo = d.value(geral, QStringLiteral("Tipo"));
    l.nome = d.value(geral, QStringLiteral("Nome"));
    // Documents without this key get the fourth sharing option.
    l.compartilhamento = d.value(geral, QStringLiteral("Compartilhamento"), Locais::Compartilhamentos().value(3));
    for (int i = 1, n = ComQtde(store, pdm); i <= n; ++i)
        l.pdm << LinhaPDM(d.value(pdm, QString::number(i)));
    // Matches the stored words, not the shown ones. Any other text, a missing key included, means
    // no quality is chosen.
    const QString q = d.value(itens, QStringLiteral("Qualidade"));
    l.qualidade = q == QLatin1String("Ruim")      ? TQualidade::Pobre
                  : q == QStringLiteral("Padrão") ? TQualidade::Padrao
                  : q == QLatin1String("Boa")     ? TQualidade::Boa
                                                  : TQualidade::Nenhuma;
    l.amaldicoados = d.value(itens, QStringLiteral("Amaldiçoados")) == QLatin1String("Sim");
    const QString preco = d.value(itens, QStringLiteral("Preço"));
    l.preco = Precos().contains(preco) ? preco : QString();
    for (int i = 1, n = ComQtde(store, itens); i <= n; ++i)
        l.itens << LinhaItem(d.value(itens, QString::number(i)));
    l.imagem = d.value(QStringLiteral("Infos"), QStringLiteral("Imagem"));
    return l;
}

void Grava(IniStore &s, const TLoja &l)
{
    const QString geral = QStringLiteral("Geral"), pdm = QStringLiteral("PDM"), itens = QStringLiteral("Itens");
    ComG(s, geral, QStringLiteral("Tipo"), l.tipo);
    ComG(s, geral, QStringLiteral("Nome"), Uteis::StripQuotesCommas(l.nome));
    ComSeparador(s, geral);
    ComG(s, geral, QStringLiteral("Compartilhamento"), l.compartilhamento);

    // The section is emptied before it is rewritten; otherwise the rows of a longer earlier list
    // would stay behind the new ones.
    Uteis::MemIniOp(s, QStringLiteral("E"), pdm, QString());
    ComG(s, pdm, QStringLiteral("QTDE"), QString::number(l.pdm.size()));
    for (int i = 0; i < l.pdm.size(); ++i) {
        QStringList c;
        // Staff rows have four cells and no closing bar, so a "|" typed into one would shift the
        // cells after it on the next load. SemBarra takes it out.
        for (int k = 0; k < 4; ++k)
            c << SemBarra(ComCelula(l.pdm[i], k));
        ComG(s, pdm, QString::number(i + 1), c.join(QLatin1Char('|')));
    }
    ComSeparador(s, pdm);

    Uteis::MemIniOp(s, QStringLiteral("E"), itens, QString());
    // The key is left out when no quality is chosen, and Le reads its absence as the same state.
    // The price below follows the same rule. Emptying the section first is what makes an earlier
    // choice go away.
    if (l.qualidade != TQualidade::Nenhuma)
        ComG(s, itens, QStringLiteral("Qualidade"), ChaveQualidade(l.qualidade));
    ComG(s, itens, QStringLiteral("Amaldiçoados"), l.amaldicoados ? QStringLiteral("Sim") : QStringLiteral("Não"));
    if (!l.preco.isEmpty())
        ComG(s, itens, QStringLiteral("Preço"), l.preco);
    ComG(s, itens, QStringLiteral("QTDE"), QString::number(l.itens.size()));
    for (int i = 0; i < l.itens.size(); ++i) {
        QString linha;
        for (int k = 0; k < kColunas; ++k)
            // The custom code keeps its own "|": the load reads it back as the rest.
            linha += (k == ScCustom ? ComCelula(l.itens[i], k) : SemBarra(ComCelula(l.itens[i], k))) + QLatin1Char('|');
        ComG(s, itens, QString::number(i + 1), linha);
    }
    ComSeparador(s, itens);

    ComG(s, QStringLiteral("Infos"), QStringLiteral("Imagem"), l.imagem);
}

QString Resumo(const TLoja &l)
{
    QString r = l.tipo;
    // Quality means something only for inns and taverns, and the partial match also covers
    // "Taverna com Estalagem". An "Empório" at 110% gives "Empório Preço 110%", whatever quality
    // it holds.
    if (l.tipo.contains(QLatin1String("Taverna")) || l.tipo.contains(QLatin1String("Estalagem"))) {
        const QString q = TextoQualidade(l.qualidade);
        if (!q.isEmpty())
            r += QLatin1Char(' ') + q + QLatin1Char(' ');
    }
    if (!l.preco.isEmpty())
        r += QStringLiteral(" Preço ") + l.preco;
    return r;
}

QString SemBarra(const QString &texto) { return QString(texto).remove(QLatin1Char('|')); }

// "110%" gives 1.1. A text without digits gives 1, so a shop without a chosen price level sells at
// the base price.
double Fator(const QString &preco)
{
    const QString d = Uteis::DigitsOnly(preco);
    bool ok = false;
    const double v = d.toDouble(&ok);
    return (ok ? v : 100.0) / 100.0;
}

// Accepts a decimal comma or point, so "12,5" is 12.5. Thousands separators are not understood:
// "1.234,5" turns into "1.234.5", which is no number and gives 0, like an empty text.
double Valor(const QString &texto)
{
    bool ok = false;
    const double v = QString(texto).trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    return ok ? v : 0.0;
}

QString TextoValor(double valor) { return Uteis::FormatDecimal(QString(), QStringLiteral("V"), valor); }

QString PrecoMostrado(double base, const QString &classe, const QString &idItem, double fator, bool montariaBenDeTroca,
                      const TSimilar &similar)
{
    // Trade goods are worth the same in every shop, so the factor is not applied to them. Mounts
    // join them only when the rule is switched on and the lookup says the item is an animal. The
    // order of the tests means `similar` is called for mounts alone, and a null one just turns the
    // rule off.
    const bool proprio = classe == QLatin1String("Bens de Troca") ||
                         (montariaBenDeTroca && classe == QLatin1String("Montaria") && similar &&
                          similar(idItem) == QLatin1String("Animal"));
    return TextoValor(proprio ? base : base * fator);
}

// Returns true when the item was already listed, in which case its quantity is replaced, not added
// to, and its price stays. A new item goes to the end and gives false.
bool Adiciona(QList<QStringList> &itens, const QString &nome, const QString &quantidade, const TEntrada &e,
              double fator, bool montariaBenDeTroca, const TSimilar &similar)
{
    // Compared without bars because rows are stored that way; the raw name would miss its own row
    // and add a duplicate.
    const QString limpo = SemBarra(nome);
    bool achou = false;
    for (QStringList &l : itens)
        if (ComCelula(l, ScItem) == limpo) {
            // A short row is filled up first so that the quantity column exists. The search goes
            // on after a hit, so repeated names all get the same quantity.
            while (l.size() < kColunas)
                l << QString();
            l[ScQtde] = quantidade;
            achou = true;
        }
    if (achou)
        return true;
    // The order here is that of the Sc columns and of the saved row. The base price is kept beside
    // the shown one so that Reprecifica can start from it again.
    itens << QStringList{limpo,
                         quantidade,
                         e.idItem,
                         PrecoMostrado(e.valor, e.classe, e.idItem, fator, montariaBenDeTroca, similar),
                         TextoValor(e.valor),
                         e.classe,
                         e.codigo};
    return false;
}

void Reprecifica(QList<QStringList> &itens, double fator, bool montariaBenDeTroca, const TSimilar &similar)
{
    for (QStringList &l : itens) {
        while (l.size() < kColunas)
            l << QString();
        // Starts from the base price, not the shown one, so changes don't pile up. An item of 100
        // shows 110 at 110% and 90 after a change to 90%, not 99.
        l[ScValor] = PrecoMostrado(Valor(l[ScBase]), l[ScClass], l[ScId], fator, montariaBenDeTroca, similar);
    }
}

void Organiza(QList<QStringList> &itens, int coluna)
{
    const auto chave = [coluna](const QStringList &l) {
        const QString c = ComCelula(l, coluna);
        // Cells are text, and as text "100" would sort before "90"; the zero padding puts prices
        // in the order of their numbers. Other columns are compared without accents, so accented
        // names are not pushed behind the plain ones.
        return coluna == ScBase ? Uteis::PadZeros(c, 12) : Uteis::StripAccents(c);
    };
    // Equal rows keep their present order, so sorting by name and then by class leaves the names
    // in order within each class.
    std::stable_sort(itens.begin(), itens.end(),
                     [&](const QStringList &a, const QStringList &b) { return chave(a) < chave(b); });
}

int ColunaDoTitulo(int coluna)
{
    // A click on the shown price sorts by the base price. The two orders can differ, because trade
    // goods don't take the shop's factor. Any column but price and class sorts by name.
    if (coluna == ScValor)
        return ScBase;
    if (coluna == ScClass)
        return ScClass;
    return ScItem;
}

int IrPara(const QList<QStringList> &itens, const QString &texto)
{
    const QString t = texto.trimmed().toLower();
    if (t.isEmpty())
        return -1;
    // Names that start with the text win over those that merely contain it: "arco" goes to "Arco
    // longo" in row 5 even if "Corda de arco" is in row 0. The second pass runs only when the
    // first finds nothing.
    for (int i = 0; i < itens.size(); ++i)
        if (ComCelula(itens[i], ScItem).toLower().startsWith(t))
            return i;
    for (int i = 0; i < itens.size(); ++i)
        if (ComCelula(itens[i], ScItem).toLower().contains(t))
            return i;
    return -1;
}

QPoint PosicaoInfo(int larguraGrade, int topoGrade, int linha, int rolagem)
{
    // Rows are 23 pixels high. A grid 600 wide puts the panel at 287, one of 500 at 337. With the
    // grid's top at 40, row 2 and a scroll of 10, the vertical place is 40 + 46 - 10 + 3 = 79.
    return {larguraGrade - (larguraGrade > 500 ? 313 : 163), topoGrade + 23 * linha - rolagem + 3};
}

// The shop type gives the base conditions, then the quality picks the service of an inn or tavern,
// then the price limit and the cursed items are dealt with. The conditions are kept as typed
// comparisons, not joined as text.
Descricoes::TFiltroItem Filtro(const QString &tipoLoja, TQualidade qualidade, const QString &limite, bool amaldicoados)
{
    using C = Descricoes::TComparacao;
    const auto classe = [](const char *v) { return C::Texto(QStringLiteral("CLASSIFICACAO"), C::Igual, ComS(v)); };
    const auto similar = [](const char *v, C::Operador op = C::Igual) {
        return C::Texto(QStringLiteral("SIMILAR"), op, ComS(v));
    };
    // An item with no value in MUNDANO counts as 0, so it goes with the magic goods and stays out
    // of the mundane shops.
    const auto mundano = [](int v) { return C::Inteiro(QStringLiteral("MUNDANO"), C::Igual, v).Coalescido(0); };
    const QList<C> armas{classe("Munição"), classe("Arma"),
                         C::Texto(QStringLiteral("CLASSIFICACAO"), C::Como, QStringLiteral("%Armadura%")),
                         classe("Escudo")};
    Descricoes::TFiltroItem f;
    f.SemClasse();
    // Names are compared whole except for taverns, where both kinds share one branch. "Estalagem"
    // has no branch here: its condition comes from the quality further down, so without a quality
    // it gets none for its type.
    const QString t = tipoLoja;
    if (t == ComS("Alfaiataria"))
        f.E(mundano(1)).Ou({similar("Roupa"), classe("Roupa"), similar("Calçado")});
    else if (t == ComS("Armoaria (Mágicos e Mundanos)"))
        f.Ou(armas);
    else if (t == ComS("Armoaria (Mágicos)"))
        f.E(mundano(0)).Ou(armas);
    else if (t == ComS("Armoaria (Mundanos)"))
        f.E(mundano(1)).Ou(armas);
    else if (t == ComS("Casa de Câmbio"))
        f.E(classe("Bens de Troca"));
    else if (t == ComS("Empório"))
        f.E(mundano(1)).Ou({classe("Recipiente"), classe("Equipamento"),
                            C::Todos({classe("Montaria"), similar("Animal", C::Diferente)})});
    else if (t == ComS("Estábulo"))
        f.E(mundano(1)).Ou({classe("Animal"), classe("Montaria"), C::Todos({classe("Transporte"), similar("Terra")}),
                            similar("Animal"),
                            C::Lista(QStringLiteral("ID"), {2020, 2026, 2104, 3151, 3152, 3153, 3154, 3155, 3156, 3157})});
    else if (t == ComS("Imobiliária"))
        f.E(mundano(1)).E(classe("Imóvel"));
    else if (t == ComS("Joalheria"))
        f.E(mundano(1)).Ou({classe("Joia"), similar("Joia")});
    else if (t == ComS("Loja de Componentes"))
        f.Ou({classe("Componente"), classe("Recipiente"), classe("Foco Divino"), classe("Brinquedo")});
    else if (t == ComS("Loja de Itens Mágicos"))
        f.E(mundano(0))
            .E(C::Texto(QStringLiteral("DESCRICAO"), C::NaoComo, QStringLiteral("%ARTEFATO%")).Coalescido(QString()))
            .E(C::Texto(QStringLiteral("CLASSIFICACAO"), C::Diferente, ComS("Alquímico")))
            .E(C::Inteiro(QStringLiteral("VALOR"), C::Maior, 0));
    else if (t == ComS("Loja de Alquimicos"))
        f.E(mundano(0)).Ou({classe("Alquímico"), classe("Vegetal"), classe("Veneno"), classe("Minério"),
                            classe("Substância"), classe("Recipiente")});
    else if (t == ComS("Mercearia"))
        f.Ou({C::Todos({mundano(1), classe("Comida")}), similar("Comida")});
    else if (t.contains(QLatin1String("Taverna")))
        f.Ou({similar("Pronto"), similar("Bebida")});
    else if (t == ComS("Qualquer Item Mundano"))
        f.Ou({mundano(1), classe("Alquímico")});

    // Inns and taverns: the room or meal of the quality, the first line that applies.
    const int q = qualidade == TQualidade::Pobre ? 0 : qualidade == TQualidade::Padrao ? 1 : qualidade == TQualidade::Boa ? 2 : -1;
    // Set when a room or meal was chosen by its id. The price limit is then skipped, since it
    // could remove the very item the quality asks for.
    bool servico = false;
    if (q >= 0) {
        // The ids fall as the quality rises: poor is room 1009 and meal 2948, standard 1008 and
        // 2947, good 1007 and 2946.
        const qint64 quarto = 1009 - q, refeicao = 2948 - q;
        if (t == ComS("Taverna com Estalagem")) {
            f.OuIds({quarto, refeicao});
            servico = true;
        } else if (t == ComS("Estalagem")) {
            f.E(C::Inteiro(QStringLiteral("ID"), C::Igual, quarto));
            servico = true;
        } else if (t == ComS("Taverna")) {
            f.OuIds({refeicao});
            servico = true;
        }
    }
    // The limit as a number, never as the field's text.
    if (!servico) {
        // An empty, unreadable or zero limit means no limit. The comparison is strict, so with a
        // limit of 100 an item of exactly 100 stays out.
        const double v = Valor(limite);
        if (v > 0)
            f.E(C::Decimal(QStringLiteral("VALOR"), C::Menor, v));
    }
    if (!amaldicoados)
        f.E(C::Texto(QStringLiteral("CLASSIFICACAO"), C::Diferente, ComS("Amaldiçoado")));
    return f;
}

}

#include "Consulta.h"
#include "Conexao.h"
#include "ServerCall.h"
#include "Tags.h"

namespace Comercio {

// Reads the table row first, for owner, name and description, and then the shop's document, which
// LerLocal leaves in the shared store for Le. ok is set only after both succeed; before that, erro
// tells which step failed.
TCarga Carregar(const QString &idTexto)
{
    TCarga c;
    const auto id = Uteis::IdValido(idTexto);
    if (!id) {
        c.erro = QStringLiteral("nenhum comércio aberto");
        return c;
    }
    const QString num = QString::number(*id);
    try {
        const QString linha =
            Uteis::SelectRows(QStringLiteral("campanha"), QStringLiteral("local"), QStringLiteral("ID_USU,NOME,DESCRICAO"),
                              QStringLiteral("ID = ") + num, QStringLiteral("1"));
        c.dono = Uteis::GetTag(linha, QStringLiteral("ID_USU"));
        c.nome = Uteis::GetTag(linha, QStringLiteral("NOME"));
        c.descricao = Uteis::GetTag(linha, QStringLiteral("DESCRICAO"));
    } catch (const std::exception &e) {
        c.erro = MotivoErro(e);
        return c;
    }
    if (!Uteis::LerLocal(num, QStringLiteral("Comercio"))) {
        c.erro = QStringLiteral("o documento do comércio não foi lido");
        return c;
    }
    c.loja = Le(Uteis::Store(Uteis::Doc::Comercio));
    // The name in the table wins over the one in the document, so the form shows what the searches
    // list.
    c.loja.nome = c.nome;
    c.ok = true;
    return c;
}

// Takes its argument by value because the name is cleaned once here, and the document and the NOME
// column then get the same text. On failure erro holds the reason; an exception goes there too and
// does not reach the caller.
TSalva Salvar(TSalvar s)
{
    TSalva r;
    const bool proprio = s.dono == s.usuario;
    s.loja.nome = Uteis::StripQuotesCommas(s.loja.nome);
    try {
        // An id that is not valid counts as 0, which means a new shop further down.
        const qint64 proprioId = Uteis::IdValido(s.id).value_or(0);
        IniStore &store = Uteis::Store(Uteis::Doc::Comercio);
        // A new place starts from an empty document: nothing of the one shown before stays.
        if (!proprioId)
            store.limpa();
        Grava(store, s.loja);
        // Columns and values are matched by position, so each optional column must be added to
        // both lists at the same place: the campaign first, the description last. Someone saving
        // another user's shop doesn't send ID_CMP, and so leaves its campaign alone.
        QString campos = proprio ? QStringLiteral("ID_CMP,ID_USU,ID_CIT,NOME,COMUM,TIPO,RESUMO")
                                 : QStringLiteral("ID_USU,ID_CIT,NOME,COMUM,TIPO,RESUMO");
        QStringList valores;
        if (proprio)
            valores << s.campanha;
        valores << s.dono << s.idCidade << s.loja.nome << QString::number(s.comum) << s.loja.tipo << Resumo(s.loja);
        if (s.comDescricao) {
            campos += QStringLiteral(",DESCRICAO");
            valores << s.descricao;
        }
        // Runs after the store has been filled, since the document is passed by its name and not
        // by its content. An id of "0" asks for a new record, and the id that comes back is handed
        // to the caller.
        const Locais::TGravacao g = Locais::Grava(proprioId ? QString::number(proprioId) : QStringLiteral("0"),
                                                  QStringLiteral("Comercio"), campos, valores, true, QString());
        r.ok = g.ok;
        r.id = g.id;
        r.erro = g.erro;
    } catch (const std::exception &e) {
        r.erro = QString::fromUtf8(e.what());
    }
    return r;
}

// An empty result means success; any other text is the reason to show. The id is sent as the
// parsed number, not as the text received.
QString Excluir(const QString &idTexto)
{
    const auto id = Uteis::IdValido(idTexto);
    if (!id)
        return QStringLiteral("nenhum comércio salvo");
    try {
        Uteis::ServerCall(QStringLiteral("ExcluirLocal"), {QString::number(*id)});
    } catch (const std::exception &e) {
        return MotivoErro(e);
    }
    return QString();
}

}
