/*
 * Builds the reading page of one entry by running a per-kind builder over a shared page text.
 * MontaLeitura starts the page, loads the entry's main record through Fonte(), runs the builder
 * registered for the kind or the common page, then closes the page and copies out what the builder
 * left in the context. Builders write with Uteis::BuildPage, directly or through Blocos, and the
 * order of those calls is the order on the page. Two pieces of state outlive a call: the table of
 * builders and the optional replacement for the data source.
 */
#include "MontaLeitura.h"

#include "AberturaDescricao.h"
#include "Consulta.h"
#include "Formulas.h"
#include "Pagina.h"
#include "PaginasAcao.h"
#include "PaginasClasse.h"
#include "PaginasCriatura.h"
#include "PaginasFichas.h"
#include "PaginasItem.h"
#include "PaginasMagia.h"
#include "PaginasRegistro.h"
#include "TabelasRegras.h"

#include <QHash>
#include <QRegularExpression>

namespace Descricoes {

namespace {

// Overrides just the three pure virtual reads; the other lookups keep the IFonteLeitura bodies
// below, which call the same facade.
class FonteFachada : public IFonteLeitura {
public:
    QString SelectRows(const QString &banco, const QString &tabela, const QString &campos, const QString &condicao,
                       const QString &limite) override
    {
        return Uteis::SelectRows(banco, tabela, campos, condicao, limite);
    }
    QString LookupName(const QString &banco, const QString &tabela, const QString &campo, const QString &id) override
    {
        return Uteis::LookupName(banco, tabela, campo, id);
    }
    QString SourceBooks(const QString &id) override { return Uteis::SourceBooks(id); }
};

// Null means no replacement is set, and Fonte() then falls back to the facade.
IFonteLeitura *&fonteDefinida()
{
    static IFonteLeitura *f = nullptr;
    return f;
}

QHash<int, TConstrutorPagina> &paginas()
{
    // Filled on first use, so it does not depend on the order in which files initialise their
    // statics. The Registrar functions must write only to the hash they are given: calling
    // RegistrarPagina from one would re-enter this initialisation. If two of them insert the same
    // kind, the later call wins.
    static QHash<int, TConstrutorPagina> p = [] {
        QHash<int, TConstrutorPagina> iniciais;
        RegistrarPaginasRegistro(iniciais);
        RegistrarPaginasClasse(iniciais);
        RegistrarPaginasMagia(iniciais);
        RegistrarPaginasCriatura(iniciais);
        RegistrarPaginasAcao(iniciais);
        RegistrarPaginasFichas(iniciais);
        RegistrarPaginasItem(iniciais);
        return iniciais;
    }();
    return p;
}

// A whole number from a column; 0 when it is not one.
qint64 Inteiro(const QString &texto)
{
    // Signs and decimals also count as not whole, so -5 and 3.0 both give 0, which the callers
    // treat as "nothing to show".
    return IdInteiro(texto).value_or(0);
}

// A kind that reads a table but has no page of its own still shows what every page has,
// rather than a blank page.
void PaginaComum(TContextoPagina &c)
{
    Blocos::Titulo(c);
    Blocos::LinhaFonte(c);
    Blocos::Descricao(c);
}

bool EnderecoWeb(const QUrl &u)
{
    const QString s = u.scheme().toLower();
    return u.isValid() && (s == QLatin1String("http") || s == QLatin1String("https")) && !u.host().isEmpty();
}

}

// This and the three bodies below are defaults: a replacement source that does not override them
// still reads through Uteis, not from its own data.
QString IFonteLeitura::FeatLookup(const QString &id, const QString &coluna)
{
    return Uteis::FeatLookup(id, coluna, QString());
}

int IFonteLeitura::LookupID(const QString &banco, const QString &tabela, const QString &campo, const QString &valor)
{
    return Uteis::LookupID(banco, tabela, campo, valor);
}

QString IFonteLeitura::ItemLookup(const QString &id, const QString &coluna)
{
    return Uteis::ItemLookup(id, coluna, QString());
}

QString IFonteLeitura::NomeUsuario(const QString &id)
{
    return Uteis::UserDisplayName(id);
}

IFonteLeitura &Fonte()
{
    static FonteFachada fachada;
    // The replacement is checked on every call, so a change made by DefinirFonte shows at the next
    // read.
    return fonteDefinida() ? *fonteDefinida() : fachada;
}

void DefinirFonte(IFonteLeitura *fonte)
{
    // The pointer is not owned. Whoever sets a source must put nullptr back before destroying it,
    // or later reads would use a dead object.
    fonteDefinida() = fonte;
}

// The column list limits what a page can show: Coluna answers empty for a column that was not
// selected, so a builder that needs a new one needs it added here too. DESCRICAO must stay in each
// list, since MontaLeitura reads it for every kind.
TTabelaTipo TabelaDoTipo(int tipo)
{
    static const QString d = QStringLiteral("dados");
    switch (tipo) {
    case Acoes:
        return {d, "acoes", "CD,ID_PRC,RAIZ,AUTOMACAO,PAGINA,ID_FON,ID_ACAO_RAIZ,OPORTUNIDADE,ID,BUF_DEBUF,MAX,TIPO,TEMPO,DESCRICAO", "1"};
    case Armas:
        return {d, "item", "PESO,DISTANCIA,DECISIVO,MARGEM,QTDD,VALOR,PAGINA,ID_FON,MAGICO,TIPO,CLASSE,CATEGORIA,HABILIDADES,MATERIAL,BASE,DESCRICAO,DANO,TAMANHO,SIMILAR,DUR,PV,QUEBRA", "99"};
    case CaracteristicasDefeitos:
        // The one kind read from the schema "comum" instead of "dados".
        return {"comum", "caracteristicas", "ID_USU,ID_FON,PAGINA,DESCRICAO,TIPO,EDICAO", "1"};
    case Classes: return {d, "classe", "*", "1"};
    case Divindades:
        return {d, "divindade", "ID_ARM,POSTOI,ID_PLN,PAGINA,ID_FON,ID_CEN,SIMBOLO,ASPECTO,POSTOT,TENDENCIAS,PLANTEAO,DESCRICAO,TENDENCIA2,TENDENCIA1", "1"};
    case Dominios: return {d, "dominio", "PAGINA,ID_FON,ID_CEN,DESCRICAO", "1"};
    case Escolas: return {d, "escola", "PAGINA,ID_FON,ID_CEN,DESCRICAO,TIPO", "1"};
    case Habilidades: return {d, "habilidades", "ID_FON,PAGINA,CUSTO,BONUS,DESCRICAO,TIPO", "1"};
    case Itens: return {d, "item", "*", "1"};
    case Magias:
        return {d, "magias", "DISCIPAVEL,ID_ITEM,COMP_V,COMP_G,COMP_M,COMP_F,COMP_XP,AEA_FIXO,AEA_NUM,AEA_NIV,DUR_FIXO,DUR_NUM,DUR_NIV,DUR_MAX,COMP_FD,DANO_NUM,RM,DANO_FIXO,FORMULACAO,DANO_MAX,PAGINA,DANO_NIV,ID_FON,ID_ESC,TESTE,ELEMENTO_TIPO,DUR_DESC,AEA_DESC,DANO_DESC,ALCANCE,EFEITO,DESCRICAO,AUTOMACAO", "1"};
    // Magias, Manobras and Poderes read the same table, as Armas and Itens share "item"; the kind
    // decides the columns and the page.
    case Manobras: return {d, "magias", "*", "1"};
    case Materiais: return {d, "materiais", "ID_CEN,ID_FON,PAGINA,DESCRICAO,EQUIPAMENTO", "1"};
    case Mecanicas:
    case Organizacoes: return {d, "listas", "ID_FON,PAGINA,DESCRICAO", "1"};
    case Modelos: return {d, "modelo", "*", "1"};
    case Pericias: return {d, "pericias", "*", "1"};
    case Planos: return {d, "planos", "PAGINA,ID_FON,ID_CEN,TIPO,TEMPO,TAMANHO,GRAVIDADE,TENDENCIA,NOME,DESCRICAO", "1"};
    case Poderes:
        return {d, "magias", "DISCIPAVEL,ID_ITEM,COMP_XP,MATERIAL,AEA_FIXO,AEA_NUM,AEA_NIV,DUR_FIXO,DUR_NUM,DUR_NIV,DUR_MAX,COMP_FD,DANO_NUM,RM,DANO_FIXO,FORMULACAO,DANO_MAX,PAGINA,DANO_NIV,ID_FON,ID_ESC,TESTE,ELEMENTO_TIPO,DUR_DESC,AEA_DESC,DANO_DESC,ALCANCE,EFEITO,DESCRICAO,AUTOMACAO", "1"};
    case Racas: return {d, "vracas", "*", "1"};
    case Talentos: return {d, "talento", "*", "1"};
    // The empty table name tells MontaLeitura to skip both the query and the page body.
    default: return {};
    }
}

std::optional<qint64> IdInteiro(const QString &id)
{
    // Eighteen digits always fit a qint64, whose largest value has nineteen, so the conversion
    // below cannot overflow. After trimming, " 42 " gives 42 and "007" gives 7, while "+5", "4.0"
    // and an empty text give nothing. Zero passes, so callers that need a positive id test for it
    // themselves.
    static const QRegularExpression digitos(QStringLiteral("^[0-9]{1,18}$"));
    const QString t = id.trimmed();
    if (!digitos.match(t).hasMatch())
        return std::nullopt;
    return t.toLongLong();
}

TConstrutorPagina RegistrarPagina(int tipo, TConstrutorPagina construtor)
{
    // Taken out before the insert, which would overwrite it. The kind is then left without an
    // entry if construtor is empty, and MontaLeitura falls back to PaginaComum. Passing the
    // returned builder back in restores the earlier state.
    TConstrutorPagina antes = paginas().take(tipo);
    if (construtor)
        paginas().insert(tipo, std::move(construtor));
    return antes;
}

bool TemPaginaPropria(int tipo)
{
    return paginas().contains(tipo);
}

namespace Blocos {

void Titulo(const TContextoPagina &c)
{
    Uteis::BuildPage(QStringLiteral("Titulo"), c.nome);
}

void LinhaFonte(const TContextoPagina &c, const QString &edicao)
{
    const QString fon = c.Coluna(QStringLiteral("ID_FON"));
    if (Inteiro(fon) <= 0)
        return;
    using Uteis::THtml;
    // An edicao of "7" adds " nº 7"; "0", an empty text or anything not a whole number adds
    // nothing.
    const QString numero = Inteiro(edicao) > 0 ? QStringLiteral(" nº ") + edicao : QString();
    Uteis::BuildPage(QStringLiteral("CampoValor"), QStringLiteral("Fonte: "),
                     THtml::Texto(Fonte().SourceBooks(QString::number(Inteiro(fon))) + numero + QStringLiteral("  "))
                         + THtml::Negrito(QStringLiteral("Pag:"))
                         + THtml::Texto(QStringLiteral(" ") + c.Coluna(QStringLiteral("PAGINA"))));
}

void LinhaCenario(const TContextoPagina &c)
{
    const qint64 cen = Inteiro(c.Coluna(QStringLiteral("ID_CEN")));
    if (cen <= 0)
        return;
    Uteis::BuildPage(QStringLiteral("CampoValor"), QStringLiteral("Cenário: "),
                     Fonte().LookupName(QStringLiteral("dados"), QStringLiteral("cenario"), QStringLiteral("CENARIO"),
                                        QString::number(cen)));
}

void Imagem(TContextoPagina &c, const QString &tabela)
{
    // An entry whose id was not a whole number has no picture to look up.
    if (c.id)
        Imagem(c, tabela, *c.id);
}

void Imagem(TContextoPagina &c, const QString &tabela, qint64 id)
{
    const QString endereco = Fonte()
                                 .LookupName(QStringLiteral("imagens"), tabela, QStringLiteral("IMAGEM"),
                                             QString::number(id))
                                 .trimmed();
    if (endereco.isEmpty())
        return;
    // Written for any non-empty address, including one that is not added to imagens below.
    Uteis::BuildPage(QStringLiteral("Imagem"), endereco);
    // Only web addresses with a host are ever fetched; the view loads nothing else.
    const QUrl url(endereco, QUrl::StrictMode);
    // StrictMode leaves a malformed address invalid instead of repairing it, so it is dropped
    // here.
    if (EnderecoWeb(url))
        c.imagens << url;
}

void Descricao(const TContextoPagina &c, const QString &cabecalho)
{
    Uteis::BuildPage(QStringLiteral("SaltodeLinha"));
    // The heading is a label with an empty value; the text itself follows through a separate
    // command, whose name includes the colon.
    Uteis::BuildPage(QStringLiteral("CampoValor"), cabecalho, QString());
    Uteis::BuildPage(QStringLiteral("Descricao:"), c.Coluna(QStringLiteral("DESCRICAO")));
    Uteis::BuildPage(QStringLiteral("SaltodeLinha"));
}

void NotaAutomacao(const TContextoPagina &c)
{
    // A record that was not found reads as an empty AUTOMACAO, so it gets the same "not evaluated"
    // note as an entry with the column unset.
    const QString nota = TextoAutomacao(c.tipo, c.Coluna(QStringLiteral("AUTOMACAO")));
    if (!nota.isEmpty())
        Uteis::BuildPage(QStringLiteral("CampoValor"), QStringLiteral("* "), nota);
}

}

QString TextoAutomacao(int tipo, const QString &valor)
{
    // Tested before the kind, so 3 gives this note even for kinds that have no other wording, such
    // as Armas.
    if (valor == QLatin1String("3"))
        return QStringLiteral("Estes Modificadores Alteram talentos ou Ações, Ao Ativar verifique os resultados nos mesmos.");
    if (tipo == Acoes) {
        if (valor == QLatin1String("0"))
            return QStringLiteral("Esta Ação terá seus modificadores calculados Automaticamente no APP.");
        if (valor == QLatin1String("1"))
            return QStringLiteral("Esta Ação está apenas parcialmente calculada, verifique seus modificadores.");
        if (valor == QLatin1String("2"))
            return QStringLiteral("Esta Ação NÃO terá seus modificadores calculados no APP, Calcule-os de forma Manual.");
        if (valor.isEmpty())
            return QStringLiteral("Esta Ação ainda NÃO foi avaliada para efeitos de cálculos automáticos de seus modificadores.");
        // Codes are compared exactly, so " 1" or "4" ends here and NotaAutomacao writes no line.
        return QString();
    }
    // The remaining kinds differ only in the subject of the sentence; a kind without one has no
    // note.
    QString sujeito;
    switch (tipo) {
    case Itens: sujeito = QStringLiteral("Este Item"); break;
    case Magias: sujeito = QStringLiteral("Esta Magia"); break;
    case Manobras: sujeito = QStringLiteral("Esta Manobra"); break;
    case Poderes: sujeito = QStringLiteral("Este Poder"); break;
    case Talentos: sujeito = QStringLiteral("Este Talento"); break;
    default: return QString();
    }
    if (valor == QLatin1String("0"))
        return sujeito + QStringLiteral(" terá seus modificadores calculados Automaticamente no APP.");
    if (valor == QLatin1String("1"))
        return sujeito + QStringLiteral(" está apenas parcialmente calculada, verifique seus modificadores.");
    if (valor == QLatin1String("2"))
        return sujeito + QStringLiteral(" NÃO terá seus modificadores calculados no APP, Calcule-os de forma Manual.");
    if (valor.isEmpty())
        return sujeito + QStringLiteral(" ainda NÃO foi avaliado para efeitos de cálculos automáticos de seus modificadores.");
    return QString();
}

void ParaCadaLinha(const QString &registro, bool pularVazias, const std::function<void(const Uteis::RecordReader &)> &f)
{
    Uteis::RecordReader r(registro);
    while (r.next()) {
        if (pularVazias && r.row().trimmed().isEmpty())
            continue;
        // f gets the reader placed on the current row. It is a local that moves on after the call,
        // so f must copy what it needs and not keep the reference.
        f(r);
    }
}

TPaginaLida MontaLeitura(const QString &id, const QString &nome, int tipo, int origem, bool somenteLeitura)
{
    TPaginaLida r;
    // BuildPage takes no page object, so everything up to FecharPagina works on one shared page. A
    // builder must therefore not call MontaLeitura while its own page is open.
    Uteis::BuildPage(QStringLiteral("Iniciar"));
    // The result keeps montada false and an empty html; the page just started is not closed here.
    if (nome.isEmpty())
        return r;
    r.titulo = Uteis::ValorVariavel(nome, 0, 0, 0);

    TContextoPagina c;
    c.idTexto = id;
    c.id = IdInteiro(id);
    c.nome = nome;
    c.tipo = tipo;
    c.origem = origem;
    c.somenteLeitura = somenteLeitura;
    const TTabelaTipo t = TabelaDoTipo(tipo);
    // An id that is not a whole number is a missing entry and never reaches SQL.
    if (!t.tabela.isEmpty() && c.id)
        c.registro = Fonte().SelectRows(t.banco, t.tabela, t.campos, QStringLiteral("ID = ") + QString::number(*c.id),
                                        t.limite);
    // Depends on the kind alone, not on the record: a missing entry still gets its page, with the
    // title from nome and empty columns.
    if (!t.tabela.isEmpty()) {
        // The iterator points into the shared table, so a builder must not call RegistrarPagina
        // while it runs.
        const auto p = paginas().constFind(tipo);
        if (p != paginas().constEnd())
            (*p)(c);
        else
            PaginaComum(c);
    }

    r.html = Uteis::FecharPagina();
    // The whole stored description, which can differ from the page: a feat's page shows one part
    // of it, while this keeps all its class blocks.
    r.textoLeitura = c.Coluna(QStringLiteral("DESCRICAO"));
    // These copies must follow the builder call, which is what fills them.
    r.idClasse = c.idClasse;
    r.tabelas = c.tabelas;
    r.imagens = c.imagens;
    r.montada = true;
    return r;
}

}
