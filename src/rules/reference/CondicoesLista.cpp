/*
 * Turns the choices on the list page, the campaign's limits and the picker's request into the SQL
 * that lists one kind of entry. ConsultaDoTipo takes the table and columns from ConsultaBaseDoTipo
 * and has the condition written by the builder of that kind. Builders append fragments that each
 * start with " and ", so their result must follow a condition that can stand first, such as the
 * one ParteFonte writes. When a builder looks up a chosen name and does not find it, it adds
 * NadaConfere, so the list comes out empty instead of unfiltered. The registered character pointer
 * is the one piece of changing state kept here.
 */
#include "CondicoesLista.h"

#include "Campanha.h"
#include "Consulta.h"
#include "Listas.h"
#include "TabelasRegras.h"
#include "Texto.h"

#include <QStringList>

namespace Descricoes {

namespace {

const QString E = QStringLiteral(" and ");

QString q(const QString &t) { return Uteis::QuotedStr(t); }

// A whole number as digits; anything else as a quoted literal.
QString numeroOuTexto(const QString &t)
{
    // " 20 " becomes 20, while "19-20" does not parse and becomes '19-20'.
    bool ok = false;
    const qlonglong n = t.trimmed().toLongLong(&ok);
    return ok ? QString::number(n) : q(t);
}

// "= 0<id>" for a found id, or the condition that matches nothing.
QString igualId(const QString &coluna, qlonglong id)
{
    // Lookups that fail arrive here as 0 and must not drop the filter, which would list
    // everything. Id 12 is written as "= 012", the same number.
    if (id <= 0)
        return NadaConfere();
    return E + coluna + QStringLiteral(" = 0") + QString::number(id);
}

// 0 stands for "no id": callers test for a value above 0.
qlonglong idDeTexto(const QString &t)
{
    bool ok = false;
    const qlonglong n = t.trimmed().toLongLong(&ok);
    return ok ? n : 0;
}

// The distinct values of one column for a condition, as a sorted comma list.
QString valores(const QString &tabela, const QString &coluna, const QString &condicao)
{
    // Each value is parsed and written again as a number, so blanks, words, zero and negatives
    // fall out and the result can go straight into an "in (...)".
    const QString lista = Uteis::ListRows(QStringLiteral("dados"), tabela, coluna, condicao, true);
    QString r;
    for (const QString &v : lista.split(',', Qt::SkipEmptyParts)) {
        const qlonglong n = idDeTexto(v);
        if (n > 0)
            r = Uteis::ListInsertSorted(QString::number(n), r);
    }
    return r;
}

// " and ID in (list)"; nothing matches an empty list.
QString idEm(const QString &lista)
{
    // An empty list means that the search behind it found nothing, so no row may pass; semBanidos
    // treats an empty list the opposite way.
    return lista.isEmpty() ? NadaConfere() : E + QStringLiteral("ID in (") + lista + ')';
}

QString kind0(const TPainelLista &p)
{
    QString c;
    // The chosen name is turned into the id of its root action; a name missing from the table
    // lists nothing.
    if (p.CmbACOSub.Definida())
        c += igualId(QStringLiteral("ID_ACAO_RAIZ"),
                     Uteis::LookupID(QStringLiteral("dados"), QStringLiteral("acoes"), QStringLiteral("ACAO"),
                                     p.CmbACOSub.texto));
    c += CondicaoTexto({QStringLiteral("ACAO"), QStringLiteral("DESCRICAO")}, p.EdtContendo);
    return c;
}

// Artefacts cannot be bought.
QString semArtefato(const TEscolhaLista &esc)
{
    // Applies only while the items form is buying. Without the Coalesce an item with no
    // description would vanish too, because "not NULL like ..." is not true in SQL.
    if (esc.pickTargetForm == QLatin1String("FrmItens") && esc.comprando)
        return QStringLiteral(" and not Coalesce(DESCRICAO,'') Like '%ARTEFATO%' ");
    return QString();
}

QString semBanidos(const QString &ban)
{
    // No bans means no clause, as "in ()" would not be valid SQL.
    const QString l = Uteis::ListaInteiros(ban);
    return l.isEmpty() ? QString() : QStringLiteral(" and not ID in (") + l + ')';
}

// The weapons picker's clauses (kind 1 and the weapon comparison).
QString escolhaArmas(const TContextoLista &ctx, const TEscolhaLista &esc)
{
    // Every clause below belongs to the picker; plain browsing of weapons gets none of them, not
    // even the campaign's sources and bans.
    if (esc.pickKind != QLatin1String("Armas"))
        return QString();
    QString c;
    // The gold limit needs both the items form as target and the ticked box; other forms picking a
    // weapon ignore it.
    if (esc.pickTargetForm == QLatin1String("FrmItens") && esc.ChkPre)
        c += CondicaoOuro(esc.ouro);
    if (esc.ChkUsar)
        c += CondicaoProficiencia(esc.proficiencias);
    if (esc.ChkCustom)
        c += QStringLiteral(" and coalesce(MAGICO,'') = ''");
    c += semBanidos(ctx.banArm);
    c += ParteFontes(ctx);
    c += semArtefato(esc);
    return c;
}

QString kind1(const TPainelLista &p, const TContextoLista &ctx, const TEscolhaLista &esc)
{
    QString c;
    static const char *bases[] = {"", "CC", "AA", "AD"};
    // The index is checked against the array before use. Entry 0 of the combo, or no selection,
    // adds nothing; index 2 asks for BASE = 'AA'.
    if (p.CmbARMBase.indice >= 1 && p.CmbARMBase.indice <= 3)
        c += E + QStringLiteral("BASE = ") + q(QLatin1String(bases[p.CmbARMBase.indice]));
    if (p.CmbARMCla.Definida())
        c += E + QStringLiteral("CLASSE = ") + q(p.CmbARMCla.texto);
    if (p.CmbARMTipo.Definida())
        c += E + QStringLiteral("TIPO = ") + q(p.CmbARMTipo.texto);
    if (p.CmbARMMrg.Definida())
        c += E + QStringLiteral("MARGEM = ") + numeroOuTexto(p.CmbARMMrg.texto);
    if (p.CmbARMDec.Definida()) {
        // Only the digits count, so "x3" and "3" both ask for DECISIVO = 3. A choice without
        // digits matches nothing.
        const QString d = Uteis::DigitsOnly(p.CmbARMDec.texto);
        c += d.isEmpty() ? NadaConfere() : E + QStringLiteral("DECISIVO = ") + QString::number(d.toLongLong());
    }
    // CondicaoDoTipo returns its text without a leading " and ", so it is added here.
    c += QStringLiteral(" and ") + CondicaoDoTipo(1);
    if (p.ComARMDano.Definida()) {
        // Damage is stored as a quantity and a die. "2d6" splits at the "d" into QTDD = 2 and DANO
        // = 'd6'; "d8" has no quantity and asks for QTDD = 0 and DANO = 'd8'.
        const QString t = p.ComARMDano.texto.trimmed();
        const qsizetype d = t.indexOf(QLatin1Char('d'));
        if (d < 0) {
            // A text without a "d" stands for fixed damage, stored as quantity 0 and '1'.
            c += QStringLiteral(" and QTDD = 0 and DANO = '1'");
        } else {
            const QString qtd = t.left(d).trimmed();
            // An empty quantity is valid and counts as 0; one that is present but not a number, as
            // in "xd6", matches nothing.
            bool ok = qtd.isEmpty();
            const qlonglong n = ok ? 0 : qtd.toLongLong(&ok);
            c += ok ? E + QStringLiteral("QTDD = ") + QString::number(n) + E + QStringLiteral("DANO = ") + q(t.mid(d))
                    : NadaConfere();
        }
    }
    if (p.CmbARMCat.Definida())
        c += E + QStringLiteral("CATEGORIA = ") + q(p.CmbARMCat.texto);
    c += CondicaoTexto({QStringLiteral("ITEM"), QStringLiteral("DESCRICAO")}, p.EdtContendo);
    c += escolhaArmas(ctx, esc);
    return c;
}

QString kind2(const TPainelLista &p)
{
    QString c;
    // With neither button set, both kinds of row are listed; the source pair below works the same
    // way, with 99 as the dividing source id.
    if (p.RbCar)
        c += QStringLiteral(" and TIPO = 0");
    else if (p.RbDef)
        c += QStringLiteral(" and TIPO = 1");
    if (p.BbOfc)
        c += QStringLiteral(" and ID_FON <> 99");
    else if (p.RbFam)
        c += QStringLiteral(" and ID_FON = 99");
    c += CondicaoTexto({QStringLiteral("CARACTERISTICA"), QStringLiteral("DESCRICAO")}, p.EdtContendo);
    return c;
}

QString kind3(const TPainelLista &p, const TContextoLista &ctx, const TEscolhaLista &esc)
{
    QString c;
    // A base class asks for the prestige classes that suit it. This branch fixes TIPO itself, so
    // the class type combo is read only when no base class is chosen.
    if (p.ComCLAEX.Definida()) {
        const QString nome = p.ComCLAEX.texto;
        const int id = Uteis::LookupID(QStringLiteral("dados"), QStringLiteral("classe"), QStringLiteral("CLASSE"), nome);
        if (id <= 0) {
            c += NadaConfere();
        } else {
            const QString n = QString::number(id);
            // A prestige class qualifies if its description mentions the base class, its
            // prerequisites hold the class tag, or an ExtraPrestigio clause fits. The name is
            // searched without its first letter, so "Bárbaro" and "bárbaro" are both found by
            // "árbaro". The "|" or "[" after the number ends the id: 1 does not match a tag for
            // 12. The outer parentheses keep all these "or" parts under the "and".
            c += QStringLiteral(" and TIPO = 'Prestígio' and ((DESCRICAO Like ") + q('%' + nome.mid(1, 15) + '%') +
                 QStringLiteral(") or (PRE_REQUISITOS like '%<CLA>") + n + QStringLiteral("|%') or (PRE_REQUISITOS") +
                 QStringLiteral(" like '%<CLA>") + n + QStringLiteral("[%') ") + ExtraPrestigio(nome) + ')';
        }
    } else if (p.ComCLATp.Definida()) {
        c += E + QStringLiteral("TIPO = ") + q(p.ComCLATp.texto);
    }
    // Indexes 1 to 5 name a stored value; index 6 is a case of its own, the classes with no
    // MAG_TIPO at all.
    static const char *conj[] = {"", "Arcanas", "Divinas", "Ambas", "Qualquer", "Manobras"};
    if (p.ComCLAConj.indice >= 1 && p.ComCLAConj.indice <= 5)
        c += E + QStringLiteral("MAG_TIPO = ") + q(QLatin1String(conj[p.ComCLAConj.indice]));
    else if (p.ComCLAConj.indice == 6)
        c += QStringLiteral(" and coalesce(MAG_TIPO,'') = ''");
    static const char *atrib[] = {"", "Car", "Int", "Sab"};
    // The ability counts if it governs either column, so a class that uses it for just one of the
    // two is listed.
    if (p.ComCLAAtrib.indice >= 1 && p.ComCLAAtrib.indice <= 3) {
        const QString a = q(QLatin1String(atrib[p.ComCLAAtrib.indice]));
        c += QStringLiteral(" and (MOD_MAG_CD = ") + a + QStringLiteral(" or MOD_MAG_QTD = ") + a + ')';
    }
    if (p.ComCLATal.Definida()) {
        const qlonglong f = idDeTexto(Uteis::FeatLookup(QString(), QStringLiteral("TALENTO"), p.ComCLATal.texto));
        if (f <= 0) {
            c += NadaConfere();
        } else {
            const QString fs = QString::number(f);
            // Collects the classes linked to the feat through either ID_TAL or ID_TB.
            const QString ids = Uteis::ListRows(QStringLiteral("dados"), QStringLiteral("classe_niv_tal"),
                                                QStringLiteral("ID_CLA"),
                                                QStringLiteral("(ID_TAL = 0") + fs +
                                                    QStringLiteral(" or coalesce(ID_TB,0) = ") + fs + ')',
                                                true);
            // Starting the list with 0 keeps the SQL valid when no class is linked, and lets each
            // id be appended with a comma. With ids 3 and 8 it ends as "in(0,3,8)".
            QString lista = QStringLiteral(" and ID in(0");
            for (const QString &v : ids.split(',', Qt::SkipEmptyParts))
                if (idDeTexto(v) > 0)
                    lista += ',' + QString::number(idDeTexto(v));
            c += lista + ')';
        }
    }
    // One rule for three columns: index 1 asks for 12, index 2 for 6, and any other index adds
    // nothing.
    const auto salva = [&c](const TEscolha &e, const char *coluna) {
        if (e.indice == 1)
            c += E + QLatin1String(coluna) + QStringLiteral(" = 12");
        else if (e.indice == 2)
            c += E + QLatin1String(coluna) + QStringLiteral(" = 6");
    };
    salva(p.ComCLAFort, "FORT");
    salva(p.ComCLARef, "REFL");
    salva(p.ComCLAVon, "VONT");
    if (p.ComCLABBA.Definida())
        c += E + QStringLiteral("BBA = ") + numeroOuTexto(p.ComCLABBA.texto);
    if (p.ComCLAPrc.Definida())
        c += E + QStringLiteral("PRC_NIV = ") + numeroOuTexto(p.ComCLAPrc.texto);
    if (p.ComCLADV.Definida()) {
        // The catalogue writes the die with its letter ("d12").
        const QString d = Uteis::DigitsOnly(p.ComCLADV.texto);
        // "12", "D12" and "d12" all end as 'd12'; a choice without digits matches nothing.
        c += d.isEmpty() ? NadaConfere() : E + QStringLiteral("DV = ") + q(QLatin1Char('d') + d);
    }
    c += QStringLiteral(" and TIPO <> 'Raça'");
    // ClausulaBusca starts with " or ", so it has to stay inside these parentheses. The
    // description is not searched for classes.
    if (!p.EdtContendo.trimmed().isEmpty())
        c += QStringLiteral(" and (CLASSE like ") + q('%' + p.EdtContendo + '%') + ClausulaBusca(p.EdtContendo) + ')';
    if (esc.pickKind == QLatin1String("Classes")) {
        // With the box ticked, only the ids in esc.classes are listed, and none if there are none;
        // bans and sources are applied only when it is not ticked.
        if (esc.ChkPre) {
            c += idEm(Uteis::ListaInteiros(esc.classes));
        } else {
            c += semBanidos(ctx.banCla);
            c += ParteFontes(ctx);
        }
    }
    return c;
}

QString kind4(const TPainelLista &p, const TContextoLista &ctx)
{
    QString c;
    if (p.CmbDIVTen1.Definida())
        c += E + QStringLiteral("TENDENCIA1 = ") + q(p.CmbDIVTen1.texto);
    if (p.CmbDIVTen2.Definida())
        c += E + QStringLiteral("TENDENCIA2 = ") + q(p.CmbDIVTen2.texto);
    if (p.CmbDIVTenC.Definida())
        c += E + QStringLiteral("TENDENCIAS like ") + q('%' + p.CmbDIVTenC.texto + '%');
    // The weapon is given by name and compared by id, so a name that is not found lists no deity.
    if (p.CmbDIVArm.Definida())
        c += igualId(QStringLiteral("ID_ARM"),
                     idDeTexto(Uteis::ItemLookup(QString(), QStringLiteral("ITEM"), p.CmbDIVArm.texto)));
    if (p.CmbDIVPlan.Definida())
        c += E + QStringLiteral("PLANTEAO = ") + q(p.CmbDIVPlan.texto);
    c += CondicaoTexto({QStringLiteral("NOME"), QStringLiteral("DESCRICAO"), QStringLiteral("ASPECTO")}, p.EdtContendo);
    // Races, classes and domains are kept in link tables that hold names. Their ID_DIV values are
    // collected first and then used as a list of ids; three such choices together must all hold.
    if (p.CmbDIVRac.Definida())
        c += idEm(valores(QStringLiteral("divrac"), QStringLiteral("ID_DIV"),
                          QStringLiteral("MONSTRO = ") + q(p.CmbDIVRac.texto)));
    if (p.CmbDIVCla.Definida())
        c += idEm(valores(QStringLiteral("divcla"), QStringLiteral("ID_DIV"),
                          QStringLiteral("CALSSE = ") + q(p.CmbDIVCla.texto)));
    if (p.CmbDIVDom.Definida())
        c += idEm(valores(QStringLiteral("divdom"), QStringLiteral("ID_DIV"),
                          QStringLiteral("DOMINIO = ") + q(p.CmbDIVDom.texto)));
    c += ParteFontes(ctx);
    return c;
}

QString kind8(const TPainelLista &p, const TContextoLista &ctx, const TEscolhaLista &esc)
{
    QString c;
    if (p.CmbItemCla.Definida())
        c += E + QStringLiteral("CLASSIFICACAO = ") + q(p.CmbItemCla.texto);
    if (p.CmbItemEsp.Definida())
        c += E + QStringLiteral("ESPACO like (") + q('%' + p.CmbItemEsp.texto + '%') + ')';
    if (p.RdItemMAG)
        c += QStringLiteral(" and coalesce(MAGICO,0) > 0");
    else if (p.RdItemNAT)
        c += QStringLiteral(" and coalesce(MAGICO,0) = 0");
    c += CondicaoTexto({QStringLiteral("ITEM"), QStringLiteral("DESCRICAO")}, p.EdtContendo);
    // A chosen class (even "Todas") replaces the picker's own item condition.
    const bool classeEscolhida = p.CmbItemCla.indice >= 0;
    const QString emVigor = classeEscolhida ? p.CmbItemCla.texto : esc.pickItemFilter;
    // Either the class name or the picker's SQL is searched for the word, so the two armour fields
    // also work when the picker asked for armour and no class was chosen.
    if (emVigor.contains(QStringLiteral("Armadura"))) {
        if (p.CmbARDMax.Definida())
            c += QStringLiteral(" and coalesce(DESTREZA,0) = ") + numeroOuTexto(p.CmbARDMax.texto);
        // A missing bonus counts as 0, so choosing 0 also finds the rows without a value.
        if (p.CmbARDBON.Definida())
            c += QStringLiteral(" and coalesce(BONUS,0) = ") + numeroOuTexto(p.CmbARDBON.texto);
    }
    if (esc.pickKind == QLatin1String("Itens")) {
        // Appended unchanged: the filter brings its own leading " and ".
        if (!classeEscolhida)
            c += esc.pickItemFilter;
        if (esc.pickTargetForm == QLatin1String("FrmItens") && esc.ChkPre)
            c += CondicaoOuro(esc.ouro);
        // Keeps the items with an asterisk in their name; the weapons picker uses the MAGICO
        // column for the same box.
        if (esc.ChkCustom)
            c += QStringLiteral(" and Item like '%*%'");
        c += semBanidos(ctx.banArm);
        // Items use the source rule that can let mundane goods through, where weapons use plain
        // ParteFontes.
        c += CondicaoFontesItens(ctx);
        c += semArtefato(esc);
    }
    c += QStringLiteral(" and X = 1");
    return c;
}

QString kind9e17(int tipo, const TPainelLista &p, const TContextoLista &ctx, const TEscolhaLista &esc)
{
    // Kinds 9 and 17 share the magias table and are told apart by the range of school ids; 11 to
    // 19 belong to neither.
    QString c = tipo == 9 ? QStringLiteral(" and ID_ESC < 11") : QStringLiteral(" and ID_ESC > 19");
    if (p.CmbMAGFil.Definida())
        c += E + QStringLiteral("FILTRO = ") + q(p.CmbMAGFil.texto);
    if (p.CmbMAGEsc.Definida())
        c += igualId(QStringLiteral("ID_ESC"), Uteis::LookupID(QStringLiteral("dados"), QStringLiteral("escola"),
                                                               QStringLiteral("ESCOLA"), p.CmbMAGEsc.texto));
    if (p.CmbMAGEle.Definida())
        c += E + QStringLiteral("ELEMENTO_TIPO like ") + q('%' + p.CmbMAGEle.texto + '%');
    if (p.CmbMAGCla.Definida()) {
        // "Fet/Mag" is mapped straight to class id 5 without a lookup; any other choice is looked
        // up by name.
        const int id = p.CmbMAGCla.texto == QLatin1String("Fet/Mag")
                           ? 5
                           : Uteis::LookupID(QStringLiteral("dados"), QStringLiteral("classe"), QStringLiteral("CLASSE"),
                                             p.CmbMAGCla.texto);
        if (id <= 0) {
            c += NadaConfere();
        } else {
            // The level is tested in the same link row as the class, so it is the spell's level
            // for that class. Without a chosen class the level is not used.
            QString cond = QStringLiteral("ID_CLA = 0") + QString::number(id);
            if (p.CmbMAGNV.Definida())
                cond += QStringLiteral(" and NIVEL = ") + numeroOuTexto(p.CmbMAGNV.texto);
            c += idEm(valores(QStringLiteral("magias_cla"), QStringLiteral("ID_MAG"), cond));
        }
    } else if (p.CmbMAGTst.Definida()) {
        // Read only when no class is chosen.
        c += E + QStringLiteral("TESTE = ") + q(p.CmbMAGTst.texto);
    }
    if (p.CmbMAGRM.Definida())
        c += E + QStringLiteral("RM = ") + q(p.CmbMAGRM.texto);
    if (p.CmbMAGAlcance.Definida())
        c += E + QStringLiteral("ALCANCE = ") + q(p.CmbMAGAlcance.texto);
    // One button asks for spells with the ticked components, the other for spells without them;
    // with neither set the boxes have no effect. Ticks add up: V and M with the second button list
    // spells that need neither of the two.
    if (p.RbCompMagT || p.RbCompMagNT) {
        const bool tem = p.RbCompMagT;
        if (tipo == 9) {
            const QList<QPair<bool, const char *>> caixas = {
                {p.Chk_V, "COMP_V"}, {p.Chk_G, "COMP_G"}, {p.Chk_M, "COMP_M"}, {p.Chk_F, "COMP_F"}, {p.Chk_FD, "COMP_FD"}};
            // The catalogue writes the marks as the text '1'; an unmarked component is empty.
            for (const auto &cx : caixas)
                if (cx.first)
                    c += QStringLiteral(" and coalesce(") + QLatin1String(cx.second) +
                         (tem ? QStringLiteral(",'') = '1'") : QStringLiteral(",'') <> '1'"));
        }
        // COMP_XP holds the cost itself: any cost counts, 1 included.
        if (p.Chk_XP)
            c += tem ? QStringLiteral(" and coalesce(COMP_XP,0) > 0") : QStringLiteral(" and coalesce(COMP_XP,0) = 0");
    }
    // ID_CLA and NIVEL are tested on one link row at a time, so a single class is enough: a spell
    // of circle 3 for one class and 4 for another still passes.
    if (tipo == 9 && esc.pickKind == QStringLiteral("Magia para Poções")) {
        // Circles 0 to 3, not personal, of the effect families, no per-level area, cast
        // in an action or a round.
        c += QStringLiteral(" and ALCANCE <> 'Pessoal'") +
             idEm(valores(QStringLiteral("magias_cla"), QStringLiteral("ID_MAG"), QStringLiteral("ID_CLA > 0 and NIVEL < 4"))) +
             QStringLiteral(" and (FILTRO = 'Buff' or FILTRO = 'Cura' or FILTRO = 'Debuff' or MAGIA LIKE 'Infligir%')"
                            " and coalesce(AEA_NIV,0) = 0 and (FORMULACAO like '%Ação%' or FORMULACAO like '%Rod%')");
    } else if (tipo == 9 && esc.pickKind == QLatin1String("Magia para Varinhas")) {
        // As for potions, one class that has the spell below level 5 is enough; the other potion
        // limits do not apply.
        c += idEm(valores(QStringLiteral("magias_cla"), QStringLiteral("ID_MAG"), QStringLiteral("ID_CLA > 0 and NIVEL < 5")));
    }
    c += CondicaoTexto({QStringLiteral("MAGIA"), QStringLiteral("DESCRICAO"), QStringLiteral("MATERIAL")}, p.EdtContendo);
    c += ParteFontes(ctx);
    // A spell without a filter word is a spell.
    c += QStringLiteral(" and coalesce(FILTRO,'') <> 'Manobra' and coalesce(FILTRO,'') <> 'Psiônico' ");
    return c;
}

QString kind10(const TPainelLista &p)
{
    QString c = QStringLiteral(" and FILTRO = 'Manobra'");
    if (p.CmbMANTipo.Definida())
        c += E + QStringLiteral("ELEMENTO_TIPO like ") + q('%' + p.CmbMANTipo.texto + '%');
    // Manoeuvres share the escola table with spells, so the school is resolved in the same way; an
    // unknown name lists nothing.
    if (p.CmbMANEsc.Definida())
        c += igualId(QStringLiteral("ID_ESC"), Uteis::LookupID(QStringLiteral("dados"), QStringLiteral("escola"),
                                                               QStringLiteral("ESCOLA"), p.CmbMANEsc.texto));
    if (p.CmbMANFor.Definida())
        c += E + QStringLiteral("FORMULACAO = ") + q(p.CmbMANFor.texto);
    // Ranges are free text, so each index stands for a pattern to search for, not for a stored
    // value. The index is limited to 1 to 4 before the array is read.
    static const char *alcances[] = {"", "% m%", "%corpo a corpo%", "%Pessoal%", "%Toque%"};
    if (p.CmbMANAlcance.indice >= 1 && p.CmbMANAlcance.indice <= 4)
        c += QStringLiteral(" and ALCANCE like ") + q(QString::fromUtf8(alcances[p.CmbMANAlcance.indice])) + ' ';
    c += CondicaoTexto({QStringLiteral("MAGIA"), QStringLiteral("DESCRICAO")}, p.EdtContendo);
    c += QStringLiteral(" and FILTRO = 'Manobra'");
    return c;
}

// Serves two tables with one set of fields: modelo for kind 13 and vracas for kind 18. Where their
// columns differ, `modelo` chooses the wording.
QString kind13e18(int tipo, const TPainelLista &p, const TContextoLista &ctx)
{
    const bool modelo = tipo == 13;
    QString c;
    if (p.CmbRACTP.Definida())
        c += E + QStringLiteral("TIPO = ") + q(p.CmbRACTP.texto);
    const int nep = p.CmbRACNep.indice;
    // For templates the index becomes a TP value: 1 to 3 stand for themselves, 4 also asks for 3,
    // and 5 asks for 4.
    if (modelo) {
        if (nep == 5)
            c += QStringLiteral(" and TP = 4");
        else if (nep == 4)
            c += QStringLiteral(" and TP = 3");
        else if (nep >= 1 && nep <= 3)
            c += QStringLiteral(" and TP = ") + QString::number(nep);
    } else {
        // For races, indexes 1, 2 and 5 ask for a TP value, while 3 and 4 compare NEP with the
        // number in the second field: 2 gives "NEP = 2" or "NEP <= 2". Without digits there, no
        // condition is added.
        if (nep == 1)
            c += QStringLiteral(" and TP = 1");
        else if (nep == 2)
            c += QStringLiteral(" and TP = 2");
        else if (nep == 5)
            c += QStringLiteral(" and TP = 4");
        else if (nep == 3 || nep == 4) {
            const QString v = Uteis::DigitsOnly(p.CmbRACNepVal.texto);
            if (p.CmbRACNepVal.Definida() && !v.isEmpty())
                c += (nep == 3 ? QStringLiteral(" and NEP = ") : QStringLiteral(" and NEP <= ")) +
                     QString::number(v.toLongLong());
        }
    }
    if (p.ComRacTend1.Definida())
        c += E + QStringLiteral("TENDENCIA1 = ") + q(p.ComRacTend1.texto);
    if (p.ComRacTend2.Definida())
        c += E + QStringLiteral("TENDENCIA2 = ") + q(p.ComRacTend2.texto);
    if (p.ComRacTendF.Definida())
        c += E + QStringLiteral("TENDENCIAF = ") + q(p.ComRacTendF.texto);
    // As with spell components, the pair of buttons decides whether the ticked traits must be
    // present or absent, and without either button the ticks are ignored.
    if (p.RbRacT || p.RbRacNT) {
        const bool tem = p.RbRacT;
        // The box captioned "DV" (templates) or "RD" (races), and the one captioned "RM".
        if (p.ChkRacRD) {
            // DV is compared as text in templates and RD as a number in races, hence the different
            // empty values.
            if (modelo)
                c += tem ? QStringLiteral(" and coalesce(DV,'') <> ''") : QStringLiteral(" and coalesce(DV,'') = ''");
            else
                c += tem ? QStringLiteral(" and coalesce(RD,0) > 0") : QStringLiteral(" and coalesce(RD,0) = 0");
        }
        if (p.ChkRacRM)
            c += tem ? QStringLiteral(" and coalesce(RM,0) > 0") : QStringLiteral(" and coalesce(RM,0) = 0");
        // Holds the end of the expression, including the parenthesis that closes the coalesce; the
        // uses below leave theirs open. Flight gives " and coalesce(DESL_VOO,0) > 0".
        const QString op = tem ? QStringLiteral(",0) > 0") : QStringLiteral(",0) = 0");
        if (p.ChkRacVoo)
            c += QStringLiteral(" and coalesce(DESL_VOO") + op;
        if (p.ChkRacEsl)
            c += QStringLiteral(" and coalesce(DESL_ESCALA") + op;
        if (p.ChkRacNat)
            c += QStringLiteral(" and coalesce(DESL_NADO") + op;
        if (p.ChkRacCA_NAT)
            c += QStringLiteral(" and coalesce(CA_MATURAL") + op;
        if (p.ChkRacCla) {
            // For a template the box covers two columns: "with" needs one of them above 0,
            // "without" needs both at 0. For a race the same box asks about ID_CLA.
            if (modelo)
                c += tem ? QStringLiteral(" and ((coalesce(CA_BON,0) > 0) or (coalesce(CA_DEFLEXAO,0) > 0))")
                         : QStringLiteral(" and ((coalesce(CA_BON,0) = 0) and (coalesce(CA_DEFLEXAO,0) = 0))");
            else
                c += QStringLiteral(" and coalesce(ID_CLA") + op;
        }
    }
    static const char *habs[] = {"", "FORCA", "DESTREZA", "CONSTITUICAO", "INTELIGENCIA", "SABEDORIA", "CARISMA"};
    // Keeps the rows that raise the chosen ability; a missing value or a penalty does not pass.
    if (p.CmbRacHAB.indice >= 1 && p.CmbRacHAB.indice <= 6)
        c += QStringLiteral(" and coalesce(") + QLatin1String(habs[p.CmbRacHAB.indice]) + QStringLiteral(",0) > 0");
    if (modelo) {
        c += CondicaoTexto({QStringLiteral("MODELO"), QStringLiteral("DESCRICAO")}, p.EdtContendo);
    } else if (!p.EdtContendo.trimmed().isEmpty()) {
        // Races are searched by name and description only; the BUSCA clause that CondicaoTexto
        // adds is not written for them.
        const QString t = q('%' + p.EdtContendo + '%');
        c += QStringLiteral(" and ( RACA like ") + t + QStringLiteral(" or DESCRICAO like ") + t + QStringLiteral(") ");
    }
    c += ParteFontes(ctx);
    return c;
}

QString kind16(const TPainelLista &p)
{
    QString c;
    if (p.CmbPLNTP.Definida())
        c += E + QStringLiteral("TIPO = ") + q(p.CmbPLNTP.texto);
    if (p.CmbPLNTen.Definida())
        c += E + QStringLiteral("TENDENCIA = ") + q(p.CmbPLNTen.texto);
    if (p.CmbPLNGra.Definida())
        c += E + QStringLiteral("GRAVIDADE = ") + q(p.CmbPLNGra.texto);
    if (p.CmbPLNTmp.Definida())
        c += E + QStringLiteral("TEMPO = ") + q(p.CmbPLNTmp.texto);
    // The four choices above are exact matches, and each one left undefined adds nothing; the
    // typed text may be in any of the three columns.
    c += CondicaoTexto({QStringLiteral("NOME"), QStringLiteral("PLANO"), QStringLiteral("DESCRICAO")}, p.EdtContendo);
    return c;
}

QString kind19(const TPainelLista &p, const TContextoLista &ctx, const TEscolhaLista &esc)
{
    QString c = CondicaoTexto({QStringLiteral("TALENTO"), QStringLiteral("DESCRICAO")}, p.EdtContendo);
    if (p.CmbTALTp.Definida())
        c += E + QStringLiteral("TIPO = ") + q(p.CmbTALTp.texto);
    // Feats of this type are left out of every listing, for picking and for browsing.
    c += QStringLiteral(" and TIPO <> 'Classe'");
    if (esc.pickKind == QLatin1String("Talentos")) {
        // With the box ticked and a feat condition present, that condition replaces the campaign's
        // bans. It is appended as it stands and must bring its own " and ", as
        // TPedidoEscolha::CondicaoTalentos() writes it. In any other case the bans apply.
        if (esc.ChkPre && !esc.condicaoTalentos.trimmed().isEmpty())
            c += esc.condicaoTalentos;
        else
            c += semBanidos(ctx.banTal);
        // The other box hides the feats in esc.talentos; with an empty list there is nothing to
        // exclude and no clause is written.
        const QString meus = Uteis::ListaInteiros(esc.talentos);
        if (esc.ChkUsar && !meus.isEmpty())
            c += QStringLiteral(" and not ID in (") + meus + ')';
    }
    c += ParteFontes(ctx);
    return c;
}

}

// Takes the campaign's values at the moment of the call, with the id lists passed through
// ListaInteiros. A later change in the campaign needs a new context.
TContextoLista TContextoLista::DaCampanha()
{
    TContextoLista c;
    c.fontes = Uteis::ListaInteiros(Campanha().vFontes);
    c.banArm = Uteis::ListaInteiros(Campanha().vBanARM);
    c.banCla = Uteis::ListaInteiros(Campanha().vBanCLA);
    c.banTal = Uteis::ListaInteiros(Campanha().vBanTAL);
    c.mundanos = Campanha().vMundanos;
    return c;
}

// A false condition that can be appended like any other; the clauses that follow it cannot bring
// rows back as long as they are joined by "and".
QString NadaConfere() { return QStringLiteral(" and 0 = 1"); }

namespace {
// Not owned, and null until DefinirPersonagemLista is called, so users of PersonagemLista() have
// to allow for nullptr.
IPersonagemLista *g_personagem = nullptr;
}
IPersonagemLista *PersonagemLista() { return g_personagem; }
void DefinirPersonagemLista(IPersonagemLista *p) { g_personagem = p; }

QString CondicaoOuro(const QString &ouro)
{
    // Reads the amount in Brazilian notation: "1.234,50" loses its point, the comma becomes a
    // point, and the value is 1234.5. A point is always a thousands mark, so "12.50" is read as
    // 1250.
    QString t = ouro.trimmed();
    t.remove(QLatin1Char('.'));
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    double v = t.toDouble(&ok);
    // An empty or unreadable amount becomes a high ceiling, so the list is not emptied by a field
    // without a number.
    if (!ok || t.isEmpty())
        v = 999999;
    return QStringLiteral(" and Valor < ") + Uteis::MoneyText(v, 1);
}

// The list mixes the words SIM, COM and EXO with weapon ids, and a weapon passes by its class or
// by its id. "SIM, com, 12" gives " and (CLASSE = 'Simples' or CLASSE = 'Comum' or ID in (12))". A
// list with nothing usable gives an empty text, which means no restriction.
QString CondicaoProficiencia(const QString &lista)
{
    bool sim = false, com = false, exo = false;
    QStringList ids;
    for (const QString &bruto : lista.split(QLatin1Char(','))) {
        QString t = bruto;
        t.remove(QLatin1Char(' '));
        t = t.toUpper();
        if (t == QLatin1String("SIM"))
            sim = true;
        else if (t == QLatin1String("COM"))
            com = true;
        else if (t == QLatin1String("EXO"))
            exo = true;
        else if (!t.isEmpty())
            ids << t;
    }
    // Only whole numbers go into the statement.
    const QString numeros = Uteis::ListaInteiros(ids.join(QLatin1Char(',')));
    QString c;
    const auto classe = [&c](const QString &nome) {
        // The first class opens the parenthesis and the later ones continue with "or". The
        // trailing space separates whatever comes next, and the parenthesis is closed after the
        // ids.
        c += (c.isEmpty() ? QStringLiteral(" and (CLASSE = ") : QStringLiteral("or CLASSE = ")) + q(nome) + ' ';
    };
    if (sim)
        classe(QStringLiteral("Simples"));
    if (com)
        classe(QStringLiteral("Comum"));
    if (exo)
        classe(QStringLiteral("Exótica"));
    // Ids alone need no outer parenthesis; after a class they join the open "or" group and close
    // it.
    if (!numeros.isEmpty())
        c += c.isEmpty() ? QStringLiteral(" and ID in (") + numeros + ')'
                         : QStringLiteral("or ID in (") + numeros + QStringLiteral("))");
    else if (!c.isEmpty())
        c += ')';
    return c;
}

QString CondicaoFontesItens(const TContextoLista &ctx)
{
    const QString f = Uteis::ListaInteiros(ctx.fontes);
    // Without the mundane option items follow the same source rule as everything else.
    if (!ctx.mundanos)
        return ParteFontes(ctx);
    // Every source allowed: every item, mundane or not.
    if (f.isEmpty())
        return QString();
    // The alchemical items carry MUNDANO 0 for the alchemist's shop; they pass as mundane.
    return QStringLiteral(" and ((ID_FON in (") + f
        + QStringLiteral(")) or (MUNDANO = 1) or (CLASSIFICACAO = 'Alquímico'))");
}

// Searches the BUSCA column with the typed text in lower case and stripped of accents. It starts
// with " or ", so it can only be used inside parentheses that already hold a condition.
QString ClausulaBusca(const QString &contendo)
{
    if (contendo.trimmed().isEmpty())
        return QString();
    return QStringLiteral(" or BUSCA like ") + q('%' + Uteis::StripAccents(contendo.toLower()) + '%');
}

// Finds the typed text in any of the columns or in BUSCA. For ITEM and "elmo" it gives " and (
// ITEM like '%elmo%' or BUSCA like '%elmo%')". Text made only of spaces adds nothing, but spaces
// around a word are kept in the pattern.
QString CondicaoTexto(const QStringList &colunas, const QString &contendo)
{
    if (contendo.trimmed().isEmpty() || colunas.isEmpty())
        return QString();
    const QString padrao = q('%' + contendo + '%');
    QStringList partes;
    for (const QString &c : colunas)
        partes << c + QStringLiteral(" like ") + padrao;
    return QStringLiteral(" and ( ") + partes.join(QStringLiteral(" or ")) + ClausulaBusca(contendo) + ')';
}

// The sources allowed by the campaign; an empty list allows all. ParteFonte below is a different
// thing: the one book chosen on the page.
QString ParteFontes(const TContextoLista &ctx)
{
    const QString f = Uteis::ListaInteiros(ctx.fontes);
    return f.isEmpty() ? QString() : QStringLiteral(" and ID_FON in (") + f + ')';
}

// Written without a leading " and " because it opens the whole condition, and so it never returns
// an empty text. With no book chosen it accepts any row that has a source; an unknown book gives
// "0 = 1".
QString ParteFonte(int indiceFonte, const QString &livro)
{
    if (indiceFonte < 1)
        return QStringLiteral("coalesce(ID_FON,0) > 0");
    const int id = Uteis::LookupID(QStringLiteral("dados"), QStringLiteral("fonte"), QStringLiteral("LIVRO"), livro);
    return id > 0 ? QStringLiteral("ID_FON = 0") + QString::number(id) : QStringLiteral("0 = 1");
}

// A setting is translated into the ids of its sources: 4 and 7 give " and ID_FON in (4,7,999)". An
// unknown setting, or one without sources, leaves only 999.
QString ParteCenario(int indiceCenario, const QString &cenario)
{
    if (indiceCenario <= 0)
        return QString();
    const int id = Uteis::LookupID(QStringLiteral("dados"), QStringLiteral("cenario"), QStringLiteral("CENARIO"), cenario);
    const QString lista = id > 0 ? valores(QStringLiteral("fonte"), QStringLiteral("ID"),
                                           QStringLiteral("ID_CEN = 0") + QString::number(id))
                                 : QString();
    // Source 999 belongs to every setting.
    return QStringLiteral(" and ID_FON in (") + (lista.isEmpty() ? QString() : lista + ',') + QStringLiteral("999)");
}

// The fixed part that separates kinds sharing a table, such as 9, 10 and 17 in magias or 12 and 14
// in listas. It has no leading " and ", and kinds without a fixed part get an empty text.
QString CondicaoDoTipo(int tipo)
{
    switch (tipo) {
    // Every item row has a size (its default is "Médio"): the classification keeps the
    // weapons list to weapons, not lodging or saffron.
    case 1: return QStringLiteral("coalesce(TAMANHO,'Natural') <> 'Natural' and X = 1 and CLASSIFICACAO = 'Arma'");
    case 8: return QStringLiteral("X = 1");
    case 9: return QStringLiteral("ID_ESC < 11");
    case 10: return QStringLiteral("FILTRO = 'Manobra'");
    case 12: return QStringLiteral("LISTA = 'Mecânica de Jogo'");
    case 14: return QStringLiteral("LISTA <> 'Mecânica de Jogo'");
    case 17: return QStringLiteral("ID_ESC > 19");
    default: return QString();
    }
}

TConsultaLista ConsultaBaseDoTipo(int tipo)
{
    // Indexed by the kind number, so the rows must stay in the order of TipoEntrada, from 0 to 19.
    // A new kind needs a row here, a wider limit in the check below and a case in ConsultaDoTipo.
    static const char *tabelas[][2] = {
        {"acoes", "ACAO"},        {"item", "ITEM"},           {"caracteristicas", "CARACTERISTICA"},
        {"classe", "CLASSE"},     {"divindade", "NOME"},      {"dominio", "DOMINIO"},
        {"escola", "ESCOLA"},     {"habilidades", "HABILIDADE,TIPO"}, {"item", "ITEM"},
        {"magias", "MAGIA,RESUMO"}, {"magias", "MAGIA"},      {"materiais", "NOME"},
        {"listas", "NOME"},       {"modelo", "MODELO"},       {"listas", "NOME"},
        {"pericias", "PERICIA"},  {"planos", "PLANO"},        {"magias", "MAGIA,RESUMO"},
        {"vracas", "RACA"},       {"talento", "TALENTO,RESUMO"}};
    TConsultaLista r;
    // Kind 20 has a number in TipoEntrada but no row here, so it gets the query with its default
    // values.
    if (tipo < 0 || tipo > 19)
        return r;
    // Kind 2 is the only one read from the "comum" database.
    r.banco = tipo == 2 ? QStringLiteral("comum") : QStringLiteral("dados");
    r.tabela = QLatin1String(tabelas[tipo][0]);
    r.colunas = QLatin1String(tabelas[tipo][1]);
    return r;
}

TConsultaLista ConsultaDoTipo(int tipo, const TPainelLista &p, const TContextoLista &ctx, const TEscolhaLista &esc)
{
    TConsultaLista r = ConsultaBaseDoTipo(tipo);
    // A query that is not valid is returned with no condition, before any builder runs.
    if (!r.Valida())
        return r;
    const QString &t = p.EdtContendo;
    switch (tipo) {
    case 0: r.condicao = kind0(p); break;
    case 1: r.condicao = kind1(p, ctx, esc); break;
    case 2: r.condicao = kind2(p); break;
    case 3: r.condicao = kind3(p, ctx, esc); break;
    case 4: r.condicao = kind4(p, ctx); break;
    case 5: r.condicao = CondicaoTexto({QStringLiteral("DOMINIO"), QStringLiteral("DESCRICAO")}, t) + ParteFontes(ctx); break;
    case 6: r.condicao = CondicaoTexto({QStringLiteral("ESCOLA"), QStringLiteral("DESCRICAO")}, t); break;
    case 7:
        if (p.CmbHABTipo.Definida())
            r.condicao = QStringLiteral(" and TIPO = ") + q(p.CmbHABTipo.texto);
        r.condicao += CondicaoTexto({QStringLiteral("HABILIDADE"), QStringLiteral("DESCRICAO")}, t) + ParteFontes(ctx);
        break;
    case 8: r.condicao = kind8(p, ctx, esc); break;
    case 9:
    case 17: r.condicao = kind9e17(tipo, p, ctx, esc); break;
    case 10: r.condicao = kind10(p); break;
    case 11: r.condicao = CondicaoTexto({QStringLiteral("NOME"), QStringLiteral("DESCRICAO")}, t) + ParteFontes(ctx); break;
    case 12:
        r.condicao = CondicaoTexto({QStringLiteral("NOME"), QStringLiteral("DESCRICAO")}, t) +
                     QStringLiteral(" and LISTA = 'Mecânica de Jogo'");
        break;
    case 14:
        r.condicao = QStringLiteral(" and LISTA <> 'Mecânica de Jogo'") +
                     CondicaoTexto({QStringLiteral("NOME"), QStringLiteral("DESCRICAO")}, t);
        break;
    case 15: r.condicao = CondicaoTexto({QStringLiteral("PERICIA"), QStringLiteral("DESCRICAO")}, t); break;
    case 13:
    case 18: r.condicao = kind13e18(tipo, p, ctx); break;
    case 16: r.condicao = kind16(p); break;
    case 19: r.condicao = kind19(p, ctx, esc); break;
    default: break;
    }
    return r;
}

// Extra clauses that link a base class to prestige classes by typical words or by magic type. Each
// starts with " or " and is meant for the parenthesis opened in kind3. The words lack their first
// letter so that a capital or a small one both match: "úsica" finds "Música" and "música".
QString ExtraPrestigio(const QString &classeBase)
{
    static const QList<QPair<QStringList, QString>> extras = {
        {{QStringLiteral("Bárbaro")},
         QStringLiteral(" or (DESCRICAO Like '%úria%') or (DESCRICAO Like '%uria%')  or (DESCRICAO Like '%renesi%')")},
        {{QStringLiteral("Bardo")}, QStringLiteral(" or (DESCRICAO Like '%úsica%')")},
        {{QStringLiteral("Clérigo"), QStringLiteral("Paladino")},
         QStringLiteral(" or (MAG_TIPO = 'Divinas') or (DESCRICAO Like '%xpuls%')")},
        {{QStringLiteral("Druida")},
         QStringLiteral(" or (DESCRICAO Like '%elvagem%') or (DESCRICAO Like '%lterar%') or (DESCRICAO Like "
                        "'%ompanheiro%') ")},
        {{QStringLiteral("Feiticeiro"), QStringLiteral("Mago")},
         QStringLiteral(" or (MAG_TIPO = 'Arcanas') or (DESCRICAO Like '%amiliar%')")},
        {{QStringLiteral("Ladino")}, QStringLiteral(" or (DESCRICAO Like '%urtivo%')")},
        {{QStringLiteral("Monge")}, QStringLiteral(" or (DESCRICAO Like '%esarmado%') or (DESCRICAO Like '%tordoante%')")},
        {{QStringLiteral("Ranger")}, QStringLiteral(" or (DESCRICAO Like '%redileto%') or (DESCRICAO Like '%astrear%')")},
    };
    // The name must equal a listed one exactly, accents and capitals included; any other class
    // gets no extra clause.
    for (const auto &e : extras)
        if (e.first.contains(classeBase))
            return e.second;
    return QString();
}

}
