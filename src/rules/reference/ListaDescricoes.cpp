/*
 * Turns a kind number and the panel's choices into SQL text, runs it through the Uteis query
 * helpers and hands back string lists or parsed rows. Listar is the main path: it takes the kind's
 * own query, puts the source and setting parts in front of its condition and reads the rows.
 * FontesDoTipo starts from the same kind tables to find their books and settings. For a picker,
 * TipoDaEscolha gives the kind and EscolhaDoPedido the extra conditions, in the form Listar
 * accepts. The bestiary opener is one pointer shared by its getter and setter.
 */
#include "ListaDescricoes.h"

#include "TabelasRegras.h"
#include "Texto.h"

#include "Consulta.h"
#include "Listas.h"
#include "Tags.h"

namespace Descricoes {

namespace {

// Returns a reference to the static pointer itself, so the setter assigns through the same
// function the getter reads. It is nullptr until an opener is defined.
IAbridorBestiario *&bestiario()
{
    static IAbridorBestiario *b = nullptr;
    return b;
}

// A sorted comma list of the whole numbers of one column of the rows of a record text.
QString listaIds(const QString &registros, const QString &coluna)
{
    QString r;
    Uteis::RecordReader linha(registros);
    while (linha.next()) {
        bool ok = false;
        const qlonglong n = linha.value(coluna).toLongLong(&ok);
        // Blank, non-numeric, zero and negative cells are skipped, so cells 3, 0 and x give just 3
        // and the result can go inside an SQL in (...) list.
        if (ok && n > 0)
            r = Uteis::ListInsertSorted(QString::number(n), r);
    }
    return r;
}

}

QStringList TiposDescricao(bool daFicha)
{
    // A caption's position is its kind number, so the order must not change: Itens sits at 8,
    // Magias at 9 and Talentos at 19.
    QStringList t = {QStringLiteral("Ações (Manobras)"),
                     QStringLiteral("Armas"),
                     QStringLiteral("Características e Defeitos"),
                     QStringLiteral("Classes"),
                     QStringLiteral("Divindades"),
                     QStringLiteral("Domínios"),
                     QStringLiteral("Escolas de Magias / Disciplinas Marciais / Disciplinas Psiônicas"),
                     QStringLiteral("Habilidades de Armas, Armaduras, Escudos e Grimórios"),
                     QStringLiteral("Itens"),
                     QStringLiteral("Magias"),
                     QStringLiteral("Manobras e Posturas"),
                     QStringLiteral("Materiais Especiais"),
                     QStringLiteral("Mecânicas de Jogo"),
                     QStringLiteral("Modelos"),
                     QStringLiteral("Organizações"),
                     QStringLiteral("Perícias"),
                     QStringLiteral("Planos"),
                     QStringLiteral("Poderes Psiônicos"),
                     QStringLiteral("Raças para Personagens"),
                     QStringLiteral("Talentos")};
    // Added last, at position 20, so leaving it out shifts no other kind.
    if (!daFicha)
        t << QStringLiteral("Criaturas e Monstros");
    return t;
}

TFontesTipo FontesDoTipo(int tipo)
{
    TFontesTipo r;
    const TConsultaLista c = ConsultaBaseDoTipo(tipo);
    if (!c.Valida())
        return r;
    // The alias keeps the answer's column named ID_FON, the name listaIds looks for.
    const QString fontes = listaIds(
        Uteis::SelectRows(c.banco, c.tabela, QStringLiteral("Distinct(ID_FON) ID_FON"), CondicaoDoTipo(tipo), QString()),
        QStringLiteral("ID_FON"));
    // Without this return the next condition would be "ID in ()", with nothing to match.
    if (fontes.isEmpty())
        return r;
    const QString livros = Uteis::SelectRows(QStringLiteral("dados"), QStringLiteral("fonte"),
                                             QStringLiteral("LIVRO, ID_CEN"),
                                             QStringLiteral("ID in (") + fontes + ')', QString());
    Uteis::RecordReader linha(livros);
    while (linha.next())
        if (!linha.value(QStringLiteral("LIVRO")).isEmpty())
            r.livros << linha.value(QStringLiteral("LIVRO"));
    // The book rows are read a second time, now for ID_CEN: the settings come from the books
    // found, not from the entries of the kind.
    const QString cenarios = listaIds(livros, QStringLiteral("ID_CEN"));
    const QString lidos = Uteis::SelectRows(QStringLiteral("dados"), QStringLiteral("cenario"), QStringLiteral("CENARIO"),
                                            QStringLiteral("ID in (") + cenarios + QStringLiteral(") order by CENARIO"),
                                            QString());
    Uteis::RecordReader cen(lidos);
    while (cen.next())
        if (!cen.value(QStringLiteral("CENARIO")).isEmpty())
            r.cenarios << cen.value(QStringLiteral("CENARIO"));
    return r;
}

// The three arguments become SQL text as written, so they must be plain identifiers and a complete
// condition. A condicao that contains "or" needs its own parentheses, because it is joined with
// "and". For example, TIPO with "ID_FON = 3" gives "coalesce(TIPO,'') <> '' and ID_FON = 3 order
// by TIPO"; the coalesce drops nulls along with empty texts.
QStringList ValoresColuna(const QString &tabela, const QString &coluna, const QString &condicao)
{
    QStringList r;
    const QString linhas = Uteis::SelectRows(QStringLiteral("dados"), tabela,
                                             QStringLiteral("Distinct(") + coluna + QStringLiteral(") ") + coluna,
                                             QStringLiteral("coalesce(") + coluna + QStringLiteral(",'') <> ''") +
                                                 (condicao.isEmpty() ? QString() : QStringLiteral(" and ") + condicao) +
                                                 QStringLiteral(" order by ") + coluna,
                                             QString());
    Uteis::RecordReader linha(linhas);
    while (linha.next())
        r << linha.value(coluna);
    return r;
}

int TipoDaEscolha(const QString &k)
{
    if (k == QLatin1String("Armas") || k == QLatin1String("Arma"))
        return Armas;
    if (k == QLatin1String("Classes") || k == QLatin1String("Classe"))
        return Classes;
    if (k == QLatin1String("Habilidade"))
        return Habilidades;
    if (k == QLatin1String("Itens") || k == QLatin1String("Item"))
        return Itens;
    // "Magia para" is ten characters long, so any text that begins with it counts as Magias
    // whatever follows.
    if (k == QLatin1String("Magia") || k.left(10) == QLatin1String("Magia para"))
        return Magias;
    // The ç takes two bytes in UTF-8, which QLatin1String would read as two characters, hence the
    // UTF-16 literal.
    if (k == QStringLiteral("Raça"))
        return Racas;
    if (k == QLatin1String("Talentos") || k == QLatin1String("Talento"))
        return Talentos;
    return -1;
}

TEscolhaLista EscolhaDoPedido(TPedidoEscolha &pedido, bool chkPre, bool chkCustom, bool chkUsar, int indiceItemCla)
{
    TEscolhaLista e;
    e.pickKind = pedido.PickKind;
    // A request without a kind gives a default choice and is itself left unchanged.
    if (e.pickKind.isEmpty())
        return e;
    e.pickTargetForm = pedido.PickTargetForm();
    e.ChkPre = chkPre;
    e.ChkCustom = chkCustom;
    e.ChkUsar = chkUsar;
    // Must run before Sql() is read below, or the dropped filter would still shape this listing. A
    // negative index means no class is chosen and keeps the filter.
    if (e.pickKind == QLatin1String("Itens") && indiceItemCla >= 0)
        pedido.PickItemFilter = TFiltroItem{};
    e.pickItemFilter = pedido.PickItemFilter.Sql();
    // The destination's itens and niveis are used only while Vivo() holds, and each is also
    // checked for null.
    const bool vivo = pedido.destino.Vivo();
    if (vivo && pedido.destino.itens) {
        e.ouro = pedido.destino.itens->OuroTexto();
        e.comprando = pedido.destino.itens->Comprando();
    }
    if (const IPersonagemLista *pers = PersonagemLista()) {
        e.proficiencias = pers->WeaponProficiencies();
        e.talentos = pers->CharacterFeats();
    }
    e.condicaoTalentos = pedido.CondicaoTalentos();
    // An empty LevelClassList doubles as "not computed yet"; once it holds ids, later calls skip
    // the query and leave the level form alone.
    if (chkPre && e.pickKind == QLatin1String("Classes") && pedido.LevelClassList.isEmpty()) {
        for (const QString &id : Uteis::ListaInteiros(Uteis::PrereqsBySource(QStringLiteral("classe"), QStringLiteral("P")))
                                     .split(',', Qt::SkipEmptyParts))
            pedido.LevelClassList << id.toLongLong();
        if (vivo && pedido.destino.niveis)
            pedido.destino.niveis->ClassesElegiveis(pedido.LevelClassList);
    }
    // Read after the block above, which may just have filled LevelClassList.
    e.classes = pedido.ListaClasses();
    return e;
}

TListagem Listar(int tipo, const TPainelLista &p, const TContextoLista &ctx, int indiceFonte, const QString &livro,
                 int indiceCenario, const QString &cenario, const TEscolhaLista &esc)
{
    TListagem r;
    r.consulta = ConsultaDoTipo(tipo, p, ctx, esc);
    // The invalid query is returned with no rows, so a caller can tell it from a valid listing
    // that found nothing by asking consulta.Valida().
    if (!r.consulta.Valida())
        return r;
    // The parts are joined with no separator, so a non-empty source or setting part must itself
    // end with what links it to the next condition.
    r.consulta.condicao =
        ParteFonte(indiceFonte, livro) + ParteCenario(indiceCenario, cenario) + r.consulta.condicao;
    r.linhas = LeLinhas(Uteis::ListRows(r.consulta.banco, r.consulta.tabela, r.consulta.colunas, r.consulta.condicao));
    return r;
}

IAbridorBestiario *AbridorBestiario() { return bestiario(); }
// Only the pointer is kept: the opener must outlive its use, and nullptr clears it.
void DefinirAbridorBestiario(IAbridorBestiario *abridor) { bestiario() = abridor; }

}
