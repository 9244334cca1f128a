// The stat block's specials and spells, skills, feats, ecology, load, descriptions and page.

#include "MontaCriatura.h"
#include "MontaCriaturaComum.h"

using namespace Criaturas;

// Special attacks, then the spell-like abilities by period and uses, then the spells by level.
QString Criaturas::TextoEspeciais(const QVector<QStringList> &especiais, const QString &aq)
{
    // Column 1 of a row picks the list, column 2 is the name and column 3 an optional detail set
    // after a blank. Each entry ends in ", " and the result keeps the last one, so a caller that
    // wants a clean end has to cut it, as EspeciaisEMagias does.
    QString texto;
    for (const QStringList &l : especiais)
        if (l.value(1) == aq)
            texto += l.value(3).trimmed().isEmpty() ? l.value(2) + QStringLiteral(", ")
                                                    : l.value(2) + QLatin1Char(' ') + l.value(3) + QStringLiteral(", ");
    return texto;
}

// Writes the rows marked "1" in column 5, one page line each. The three nested loops do the
// sorting: first by period, in the order of the list given, then from 20 uses down to 0, then in
// table order. No copy of the table is sorted.
void Criaturas::HabilidadesSimilares(const QVector<QStringList> &magicas, const QStringList &periodos, bool minusculas)
{
    if (magicas.isEmpty())
        return;
    Uteis::BuildPage(QStringLiteral("CampoValor"), QStringLiteral("Habilidades Similares à Magias:"), QString());
    // Marks the rows already on the page. A text that contains two of the periods is therefore
    // written once, under the period that comes first in the list.
    QVector<bool> escrita(magicas.size(), false);
    for (const QString &periodo : periodos) {
        for (int usos = 20; usos >= 0; --usos) {
            for (int i = 0; i < magicas.size(); ++i) {
                const QStringList &m = magicas.at(i);
                if (escrita.at(i) || m.value(5).trimmed() != QLatin1String("1"))
                    continue;
                const QString texto = m.value(2);
                // With minusculas only the row's text is lowered, not the period, so the periods
                // passed in must already be in lower case to match.
                if (!(minusculas ? texto.toLower() : texto).contains(periodo))
                    continue;
                const QString digitos = Uteis::DigitsOnly(texto);
                // A text with no digits counts as 0 uses and comes last in its period. The length
                // test matters on that same pass: toInt gives 0 for a number too long for an int,
                // which would otherwise pass as 0 uses.
                if ((digitos.isEmpty() ? 0 : digitos.toInt()) != usos || digitos.size() > 3)
                    continue;
                escrita[i] = true;
                const QString nome = NomePorId("magias", "MAGIA", Int(m.value(1)));
                // Column 3 is shown as the NC only when it holds a digit, and column 0 follows in
                // its own brackets: " (text NC: 5)(Org: source)".
                QString valor = QStringLiteral(" (") + texto +
                                (TemDigito(m.value(3)) ? QStringLiteral(" NC: ") + m.value(3) + QLatin1Char(')')
                                                       : QStringLiteral(")"));
                if (!m.value(0).trimmed().isEmpty())
                    valor += QStringLiteral("(Org: ") + m.value(0) + QLatin1Char(')');
                Uteis::BuildPage(QStringLiteral("CampoValor"), nome, valor);
            }
        }
    }
    Uteis::BuildPage(QStringLiteral("SaltodeLinha"));
}

// Lists the rows marked "2" in column 5, one page line for each spell level from 0 to 9. The level
// isn't in the row: it is looked up in magias_cla by class and spell, so the same spell can stand
// at different levels for two classes.
void Criaturas::MagiasPorNivel(const QVector<QStringList> &magicas, const std::array<int, 6> &mod)
{
    bool magias = false;
    for (const QStringList &m : magicas)
        magias = magias || m.value(5).trimmed() == QLatin1String("2");
    // Without a single spell row, neither the heading nor the closing blank line is written.
    if (!magias)
        return;
    Uteis::BuildPage(QStringLiteral("CampoValor"), QStringLiteral("Magias:"), QString());
    for (int nivel = 0; nivel <= 9; ++nivel) {
        QString texto;
        for (const QStringList &m : magicas) {
            // A row needs a number in column 3, the caster level shown as NC, to be listed at all.
            if (m.value(5).trimmed() != QLatin1String("2") || !TemDigito(m.value(3)))
                continue;
            const qlonglong classe = Int(m.value(6)), magia = Int(m.value(1));
            const TRegistroCriatura n =
                Linha(QStringLiteral("SELECT NIVEL FROM magias_cla WHERE ID_CLA = ? and ID_MAG = ? LIMIT 1"), {classe, magia});
            // The fallback of -1 equals no level of the loop, so a NIVEL that can't be read isn't
            // taken for a level 0 spell. A spell that the class doesn't have in magias_cla is left
            // out at every level.
            if (n.isEmpty() || Int(n.value(QStringLiteral("NIVEL")), -1) != nivel)
                continue;
            // An ability other than the three casting ones adds nothing.
            const QString hab = m.value(4).trimmed();
            const int modHab = hab == QLatin1String("Carisma")        ? mod[5]
                               : hab == QStringLiteral("Inteligência") ? mod[3]
                               : hab == QLatin1String("Sabedoria")    ? mod[4]
                                                                      : 0;
            // The CD is 10 plus the spell level plus the modifier of the casting ability: a level
            // 3 spell with a modifier of 4 gives 17.
            texto += NomePorId("magias", "MAGIA", magia) + QLatin1Char('(') + NomePorId("classe", "CLASSE", classe) +
                     QStringLiteral(" NC: ") + m.value(3) + QStringLiteral(" CD ") + QString::number(nivel + 10 + modHab) +
                     QStringLiteral("), ");
        }
        // Levels without spells leave no line on the page.
        if (!texto.isEmpty())
            Uteis::BuildPage(QStringLiteral("CampoValor"),
                             nivel == 0 ? QStringLiteral("Truques de Nv 0: ")
                                        : QStringLiteral("Magias de Nv ") + QString::number(nivel) + QStringLiteral(": "),
                             texto);
    }
    Uteis::BuildPage(QStringLiteral("SaltodeLinha"));
}

void TMontaCriatura::EspeciaisEMagias()
{
    TEstadoCriatura &e = EstadoCriatura();
    // The last ", " is cut before the text goes into the creature's state. chop on an empty string
    // leaves it empty, so with no attacks the state holds an empty text while the page shows "-".
    QString ataques = TextoEspeciais(e.especiais, QStringLiteral("A"));
    ataques.chop(2);
    e.ataquesEspeciais = ataques;
    Uteis::BuildPage(QStringLiteral("CampoValor"), QStringLiteral("Ataques Especiais:"),
                     ataques.trimmed().isEmpty() ? QStringLiteral("-") : ataques);
    Uteis::BuildPage(QStringLiteral("SaltodeLinha"));
    HabilidadesSimilares(e.magicas, PeriodosMagicas(), true);
    MagiasPorNivel(e.magicas, CriaturaRegras().modificadores);
}

// Works on the caller's own table: short rows are padded and column 7 is rewritten with the
// synergies. Columns used are 0 for the skill's id, 1 its name, 3 the ranks, 4 the ability, 6
// another bonus and 8 the mark of a skill that needs ranks. From one pass come the summary's tag
// body, the page text, the list of skills with ranks and the points spent, priced by the custo
// callback.
Criaturas::TLinhasPericias Criaturas::LinhasPericias(QVector<QStringList> &t, const std::array<int, 6> &mod, const QString &dono,
                                                    int penalidade, int esconder, const std::function<int(int id, int graduacao)> &custo,
                                                    const QString &modo)
{
    TLinhasPericias r;
    // The code below writes to l[7] and reads l[0] by index, which is out of range on a short row,
    // so each row gets at least ten columns first.
    for (QStringList &l : t)
        while (l.size() < 10)
            l << QString();
    const auto celula = [&t](int i, int col) { return i < t.size() ? t[i].value(col) : QString(); };
    // Synergies: 5 ranks give +2 to every skill the rules name, several sources adding up.
    for (QStringList &l : t)
        l[7].clear();
    // Column 7 has just been emptied, so running this again on the same table doesn't pile the
    // bonuses up. Within one run they do add: two skills with 5 or more ranks that both name a
    // third leave 4 in its column 7. Ranks above 5 give no more than 2.
    for (int i = 0; i <= 54 && i < t.size(); ++i) {
        if (Int(celula(i, 3)) < 5 || !TemDigito(celula(i, 0)))
            continue;
        for (const TRegistroCriatura &s : Linhas(QStringLiteral("SELECT ID_PRC_SIN FROM sinergias WHERE ID_PRC_GRAD = ?"),
                                                 {qlonglong(Int(celula(i, 0)))}))
            for (QStringList &l : t)
                if (TemDigito(l[0]) && Int(l[0]) == Int(s.value(QStringLiteral("ID_PRC_SIN"))))
                    l[7] = QString::number(Int(l[7]) + 2);
    }
    static const QHash<QString, int> indice{{QStringLiteral("FORCA"), 0},        {QStringLiteral("DESTREZA"), 1},
                                            {QStringLiteral("CONSTITUICAO"), 2}, {QStringLiteral("INTELIGENCIA"), 3},
                                            {QStringLiteral("SABEDORIA"), 4},    {QStringLiteral("CARISMA"), 5}};
    // The ids of the skills that lose the penalty given by the caller.
    static const QSet<int> comPenalidade{2, 4, 28, 35, 41, 44};
    for (int i = 1; i <= 54 && i < t.size(); ++i) {
        // A skill marked "1" in column 8 can't be used without ranks, so without them it is left
        // out of all the results, the summary included.
        const QString graduacao = celula(i, 3), semGrad = Uteis::DigitsOnly(celula(i, 8));
        if (!TemDigito(graduacao) && semGrad == QLatin1String("1"))
            continue;
        if (!TemDigito(graduacao) && celula(i, 1).trimmed().isEmpty() && !TemDigito(celula(i, 0)))
            continue;   // an empty row of the table
        // The ability must be written exactly as a key of indice, upper case and without accents;
        // other text gives a modifier of 0.
        const int m = indice.contains(celula(i, 4).trimmed()) ? mod[indice.value(celula(i, 4).trimmed())] : 0;
        const int id = TemDigito(celula(i, 0)) ? Int(celula(i, 0)) : 0;
        // A row without an id has nothing to look benefits up by and shows the bare ability
        // modifier. With an id, 5 ranks, 2 from synergy and a modifier of 3, with no other bonus,
        // give 10.
        int total = id >= 1 ? Int(graduacao) + Int(celula(i, 6)) + Int(celula(i, 7)) + m +
                                  Uteis::SumBenefits(QStringLiteral("<PRC>"), QString::number(id), dono, modo)
                            : m;
        if (id == 29)
            total += esconder;   // Hide by the size
        // This has to come before the penalty is taken off, because the summary carries the total
        // without it. With a total of 10 and a penalty of 3, a skill in comPenalidade goes into
        // the summary as 10 and onto the page as +7.
        if (id >= 1)
            r.resumo += QString::number(id) + QLatin1Char(':') + QString::number(total) + QLatin1Char(']');
        if (comPenalidade.contains(id))
            total -= penalidade;
        // A total below 1 gets a blank in place of the plus: a negative number brings its own
        // sign, and zero is written as plain 0.
        if (!celula(i, 1).trimmed().isEmpty())
            r.partes += celula(i, 1) + (total < 1 ? QStringLiteral(" ") : QStringLiteral(" +")) + QString::number(total) +
                        QStringLiteral(", ");
        if (TemDigito(graduacao))
            r.lista += celula(i, 1) + QLatin1Char(' ') + QString::number(total) + QStringLiteral(", ");
        // Called for each row that wasn't skipped, so the callback must cope with 0 ranks and with
        // id 0.
        r.gastos += custo(id, Int(graduacao));
    }
    return r;
}

// Adds the points from class levels and those from racial dice; either part is left out when its
// count is below 1. The first class level is worth four times a later one. For a class other than
// id 1 with PRC_NIV 2, an Intelligence modifier of 1 and three levels, that is 12 + 2 * 3 = 18.
int Criaturas::PontosPericiaDisponiveis(const TEstadoCriatura &e, int dvRaciais, int intMod)
{
    int disponiveis = 0;
    if (TemDigito(e.idClasse) && e.niveisClasse >= 1) {
        const int porNivel = Int(e.registroClasse.value(QStringLiteral("PRC_NIV")), 1);
        const bool um = Int(e.idClasse) == 1;
        disponiveis += std::max(1, (porNivel + intMod + (um ? 4 : 0)) * 4);
        // The minimum is applied per level, so a very low Intelligence still leaves one point for
        // each level after the first.
        disponiveis += (e.niveisClasse - 1) * std::max(1, porNivel + intMod + (um ? 1 : 0));
    }
    // The floor is one point per racial die: with PRC 2, a modifier of -4 and 3 dice the product
    // is -6, and 3 points are given.
    if (dvRaciais >= 1)
        disponiveis += std::max(dvRaciais, (Int(e.registroTipo.value(QStringLiteral("PRC")), 1) + intMod) * dvRaciais);
    return disponiveis;
}

// The skills line with its synergies, the points spent and available, and the summary's
// skill tag (totals without the armour-check penalty).
QString TMontaCriatura::Pericias(Construcao &c)
{
    TEstadoCriatura &e = EstadoCriatura();
    const std::array<int, 6> &mod = CriaturaRegras().modificadores;
    QString resumo = QStringLiteral("<PRC>]");
    QVector<QStringList> *tabela = m_painel.Pericias();
    // Without a skills table the page still gets its label and the summary still gets an opened
    // and closed PRC tag with no skills in it.
    if (!tabela) {
        Uteis::BuildPage(QStringLiteral("CampoValor"), QStringLiteral("Perícias:"), QString());
        Uteis::BuildPage(QStringLiteral("SaltodeLinha"));
        return resumo + QStringLiteral("</PRC>");
    }
    // Only a creature without racial dice pays by the class list. With racial dice each rank costs
    // one point, whatever the class.
    const bool porClasse = c.dvRaciais < 1 && e.niveisClasse >= 1;
    // The lambda prices the ranks: one point each for a skill that classe_prc marks as the class's
    // own, two for the others, so 4 ranks outside the list cost 8. Zero ranks return early and
    // spare a query. LinhasPericias subtracts the penalty, so it is passed without its sign;
    // Pagina must have filled m_valores.penalidade by now.
    const TLinhasPericias linhas = LinhasPericias(*tabela, mod, kDono, std::abs(m_valores.penalidade), 0, [&](int id, int g) {
        if (!porClasse || g == 0)
            return g;
        return Linhas(QStringLiteral("SELECT ID FROM classe_prc WHERE ID_CLA = ? AND ID_PRC = ? AND DE_CLASSE = 1 LIMIT 1"),
                      {qlonglong(Int(e.idClasse)), qlonglong(id)})
                       .isEmpty()
                   ? 2 * g
                   : g;
    });
    resumo += linhas.resumo;
    QString partes = linhas.partes;
    const int gastos = linhas.gastos;
    resumo += QStringLiteral("</PRC>");

    const int disponiveis = PontosPericiaDisponiveis(e, c.dvRaciais, mod[3]);
    // An Intelligence score of 0 means the creature has none, and the panel then shows (0/0)
    // whatever was reckoned. The text on the page isn't affected.
    m_painel.MostraPontosPericia(c.atributos[3] == 0
                                     ? QStringLiteral("(0/0)")
                                     : QLatin1Char('(') + QString::number(gastos) + QLatin1Char('/') + QString::number(disponiveis) +
                                           QLatin1Char(')'));
    partes.chop(2);
    Uteis::BuildPage(QStringLiteral("CampoValor"), QStringLiteral("Perícias:"), partes);
    Uteis::BuildPage(QStringLiteral("SaltodeLinha"));
    return resumo;
}

// Special qualities (damage reduction and spell resistance first) and feats; hands back
// the summary's RD, RM and RCA tags.
QString TMontaCriatura::QualidadesETalentos(Construcao &)
{
    TEstadoCriatura &e = EstadoCriatura();
    QString resumo, qualidades;
    const QString rd = e.rd();
    // A reduction without a digit is named on the page but gets no tag in the summary.
    if (!rd.isEmpty()) {
        qualidades += QStringLiteral("Redução de Dano ") + rd + QStringLiteral(", ");
        if (TemDigito(rd))
            resumo += QStringLiteral("<RD>") + rd + QStringLiteral("</RD>");
    }
    if (e.rm >= 1) {
        qualidades += QStringLiteral("Resistência a Magia ") + QString::number(e.rm) + QStringLiteral(", ");
        resumo += QStringLiteral("<RM>") + QString::number(e.rm) + QStringLiteral("</RM>");
    }
    // Regeneration goes only into the summary here; this method writes no page text for it.
    if (e.regeneracao >= 1)
        resumo += QStringLiteral("<RCA>") + QString::number(e.regeneracao) + QStringLiteral("</RCA>");
    qualidades += TextoEspeciais(e.especiais, QStringLiteral("Q"));
    e.qualidadesEspeciais = qualidades;
    Uteis::BuildPage(QStringLiteral("CampoValor"), QStringLiteral("Qualidades Especiais:"),
                     qualidades.trimmed().isEmpty() ? QStringLiteral("-") : qualidades);
    Uteis::BuildPage(QStringLiteral("SaltodeLinha"));

    LinhaTalentos(e.talentos);
    return resumo;
}

// Column 1 is the feat and column 2 an optional choice shown in brackets. Rows without a name are
// skipped, and the label is written even when no feat is left.
void Criaturas::LinhaTalentos(const QVector<QStringList> &talentos)
{
    QString texto;
    for (const QStringList &t : talentos) {
        if (t.value(1).trimmed().isEmpty())
            continue;
        texto += t.value(2).trimmed().isEmpty() ? t.value(1) + QStringLiteral(", ")
                                                : t.value(1) + QStringLiteral(" (") + t.value(2) + QStringLiteral("), ");
    }
    texto.chop(2);
    Uteis::BuildPage(QStringLiteral("CampoValor"), QStringLiteral("Talentos:"), texto);
    Uteis::BuildPage(QStringLiteral("SaltodeLinha"));
}

QString Criaturas::TextoTesouros(const TRegistroCriatura &registro)
{
    const auto v = [&registro](const char *col) { return registro.value(QString::fromLatin1(col)).trimmed(); };
    QString tesouros;
    // One rule for the three treasure columns: "Nenhum" gives the fixed negative phrase, an empty
    // value gives nothing, and other text is put before its noun. MOEDAS "Dobro" with BENS
    // "Nenhum" and the rest empty becomes "Dobro de Moedas, Nenhum Bem". fromUtf8 keeps accents
    // right if a phrase ever has them.
    const auto parte = [&tesouros](const QString &valor, const char *nenhum, const char *de) {
        if (valor == QLatin1String("Nenhum"))
            tesouros += QString::fromUtf8(nenhum);
        else if (!valor.isEmpty())
            tesouros += valor + QString::fromUtf8(de);
    };
    parte(v("MOEDAS"), "Nenhuma Moeda, ", " de Moedas, ");
    parte(v("BENS"), "Nenhum Bem, ", " de Bens, ");
    parte(v("ITENS"), "Nenhum Item, ", " de Itens, ");
    // TESOUROS is free text and goes in as it stands, after the three fixed parts.
    if (!v("TESOUROS").isEmpty())
        tesouros += v("TESOUROS") + QStringLiteral(", ");
    tesouros.chop(2);
    return tesouros;
}

// Up to two ranges of hit dice, then advancement by class. The first range takes the creature's
// own size and the second brings its own in PROG2_TM: 4 to 6 with TAMANHO Grande and 7 to 12 with
// Enorme read "4 a 6 Grande, 7 a 12 Enorme".
QString Criaturas::TextoProgressao(const TRegistroCriatura &registro)
{
    const auto v = [&registro](const char *col) { return registro.value(QString::fromLatin1(col)).trimmed(); };
    QString progressao;
    if (!v("PROG1_DE").isEmpty())
        progressao = v("PROG1_DE") + QStringLiteral(" a ") + v("PROG1_A") + QLatin1Char(' ') + v("TAMANHO");
    if (!v("PROG2_DE").isEmpty())
        progressao += (progressao.isEmpty() ? QString() : QStringLiteral(", ")) + v("PROG2_DE") + QStringLiteral(" a ") +
                      v("PROG2_A") + QLatin1Char(' ') + v("PROG2_TM");
    // Class advancement is joined with "ou" when a range stands before it and is the whole text
    // when none does.
    if (v("PROG_CLAS") == QLatin1String("1"))
        progressao += progressao.isEmpty() ? QStringLiteral("Conforme a classe de personagem")
                                           : QStringLiteral(" ou Conforme a classe de personagem");
    return progressao;
}

void Criaturas::LinhasOrigem(const TRegistroCriatura &registro, const QString &ambiente, const QString &clima,
                             const QString &organizacao)
{
    const QString idPlano = registro.value(QStringLiteral("ID_PLN")).trimmed();
    // A plane id without digits isn't looked up. The label is then written with no value, so the
    // page keeps the same three lines for every creature.
    const QString plano = TemDigito(idPlano) ? NomePorId("planos", "PLANO", Int(idPlano)) : QString();
    Uteis::BuildPage(QStringLiteral("CampoValor"), QStringLiteral("Plano de Origem:"), plano);
    Uteis::BuildPage(QStringLiteral("CampoValor"), QStringLiteral("Ambiente / Clima:"), ambiente + QLatin1Char('/') + clima);
    Uteis::BuildPage(QStringLiteral("CampoValor"), QStringLiteral("Organização:"), organizacao);
}

// Multiplies the Strength row of the carga table by the size's factor, taken from a different
// column for four-legged creatures. Lifting is twice the heavy load and pushing five times: a
// heavy load of 50 with a factor of 2 gives 100, 200 and 500.
QString Criaturas::TextoCarga(const TRegistroCriatura &tamanho, bool quatroPatas, int forca)
{
    bool ok = false;
    double fator = tamanho.value(quatroPatas ? QStringLiteral("QUADRUPEDES") : QStringLiteral("CARGA"))
                       .trimmed()
                       .replace(QLatin1Char(','), QLatin1Char('.'))
                       .toDouble(&ok);
    // A missing or unreadable factor leaves the loads as they stand in the table.
    if (!ok)
        fator = 1;
    const TRegistroCriatura carga =
        Linha(QStringLiteral("SELECT DD35_LEVE, DD35_MEDIA, DD35_PESADA FROM carga WHERE FORCA = ?"), {qlonglong(forca)});
    const auto kg = [&](const char *col, double vezes) {
        bool lido = false;
        double n = carga.value(QString::fromLatin1(col)).trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&lido);
        // A Strength without a row, or an empty cell, falls back to 999. The size's factor and the
        // multiple are still applied to it, so the number printed may differ from 999.
        if (!lido)
            n = 999;
        return Uteis::FormatDecimal(QString(), QStringLiteral("V"), n * fator * vezes);
    };
    return QStringLiteral("Leve até ") + kg("DD35_LEVE", 1) + QStringLiteral("Kg | Média até ") + kg("DD35_MEDIA", 1) +
           QStringLiteral("Kg | Pesada até ") + kg("DD35_PESADA", 1) + QStringLiteral("Kg | Erguer até ") +
           kg("DD35_PESADA", 2) + QStringLiteral("Kg | Empurrar até ") + kg("DD35_PESADA", 5) + QStringLiteral("Kg");
}

// A zombie's or a skeleton's challenge hangs on its hit dice alone: the template's row for
// them replaces the creature's own, its advancement's and its class levels'. The first
// template with a row wins.
std::optional<double> TMontaCriatura::NdPorDadosVida(const Construcao &c)
{
    const TEstadoCriatura &e = EstadoCriatura();
    // Racial dice and class levels count together. Only a creature without class levels can have
    // its dice read from a text with a slash instead.
    double dv = c.dvRaciais + e.niveisClasse;
    if (e.niveisClasse == 0 && c.textoDv.contains(QLatin1Char('/')))
        dv = Bestiario::LeND(c.textoDv);   // a half die, "1/2"
    for (const QString &id : {e.idModelo1, e.idModelo2}) {
        if (!TemDigito(id))
            continue;
        // The dice count is bound twice, as it must lie between DV_I and DV_F, both included. Only
        // the first row is read, so where ranges overlap the one that starts lowest decides.
        Sql::Comando q = Regras::Banco().Prepara(
            QStringLiteral("SELECT ND FROM modelo_nd WHERE ID_MOD = ? and DV_I <= ? and DV_F >= ? ORDER BY DV_I"));
        q.bind(1, qlonglong(Int(id))).bind(2, dv).bind(3, dv);
        // A row whose ND is null counts as no row, and the second template is then tried.
        if (q.step() && !q.nulo(0))
            return Real(RecordText::SqliteValue(q.handle(), 0));
    }
    // No value means that the caller keeps the challenge it already has.
    return std::nullopt;
}

// Plane, environment, organisation, challenge, treasure, alignment, advancement and
// level adjustment.
void TMontaCriatura::Ecologia(Construcao &c, const QString &t1, const QString &t2)
{
    TEstadoCriatura &e = EstadoCriatura();
    LinhasOrigem(e.registro, c.ambiente, c.clima, c.organizacao);
    const std::optional<double> ndModelo = NdPorDadosVida(c);
    // This replaces e.nd outright, along with the class levels that Pagina has added to it by this
    // point.
    if (ndModelo)
        e.nd = *ndModelo;
    // Challenge: above 1, a whole number (halves to even), which the save handlers read.
    if (e.nd > 1)
        e.nd = ArredondaPar(e.nd);
    // Values of 1 or less reach this line with their fraction, so 1/2 stays as it is, while 2.5
    // has become 2 and 3.5 has become 4.
    Uteis::BuildPage(QStringLiteral("CampoValor"), QStringLiteral("Nível de Desafio:"), Bestiario::TextoND(e.nd));
    const QString tesouros = TextoTesouros(e.registro);
    Uteis::BuildPage(QStringLiteral("CampoValor"), QStringLiteral("Tesouros:"), tesouros);
    Uteis::BuildPage(QStringLiteral("CampoValor"), QStringLiteral("Tendência:"),
                     c.tendencia + QLatin1Char(' ') + t1 + QLatin1Char('/') + t2);
    const QString progressao = TextoProgressao(e.registro);
    Uteis::BuildPage(QStringLiteral("CampoValor"), QStringLiteral("Progressão:"), progressao);
    Uteis::BuildPage(QStringLiteral("CampoValor"), QStringLiteral("Ajuste de Nível:"), QString::number(c.ajuste));
}

// What the creature carries, lifts and pushes by its Strength; incorporeal and aerial
// creatures ("I", "A") have no load.
void TMontaCriatura::Carga(Construcao &c)
{
    const QString bipede = EstadoCriatura().registro.value(QStringLiteral("BIPEDE")).trimmed();
    if (bipede == QLatin1String("I") || bipede == QLatin1String("A"))
        return;
    // Both "Q" and "R" use the four-legged factor; the remaining values, an empty one too, use the
    // ordinary one. The blank line is written only after the early return, so a creature without a
    // load leaves no gap.
    const bool quatroPatas = bipede == QLatin1String("Q") || bipede == QLatin1String("R");
    const QString texto = TextoCarga(c.tamanho, quatroPatas, c.atributos[0]);
    Uteis::BuildPage(QStringLiteral("SaltodeLinha"));
    Uteis::BuildPage(QStringLiteral("CampoValor"), QStringLiteral("Carga: "), texto);
}

namespace {

// A text's lines with something on them.
QStringList LinhasDoTexto(const QString &texto)
{
    // A "\r\n" turns into two line ends, and the empty line between them is dropped with the other
    // blank ones. The lines kept aren't trimmed.
    QStringList r;
    for (const QString &l : QString(texto).replace(QLatin1Char('\r'), QLatin1Char('\n')).split(QLatin1Char('\n')))
        if (!l.trimmed().isEmpty())
            r << l;
    return r;
}

// A description line whose head, up to the character after the first mark, is bold:
// written as a label and its value, both escaped.
void LinhaDescricao(const QString &linha, const QStringList &marcas)
{
    // The order of marcas decides, not the place in the line: the first mark of the list found
    // anywhere wins, even if another stands further left.
    for (const QString &marca : marcas) {
        const qsizetype i = linha.indexOf(marca);
        if (i < 0)
            continue;
        // The character after the mark is taken along, as it is usually the blank, and min keeps
        // the cut inside a line that ends with the mark. "Sopro (Sob): fogo" with the mark "):"
        // has it at 10 and is cut at 13, giving "Sopro (Sob):" and "fogo".
        const qsizetype fim = std::min(linha.size(), i + marca.size() + 1);
        Uteis::BuildPage(QStringLiteral("CampoValor"), linha.left(fim).trimmed(), linha.mid(fim).trimmed());
        return;
    }
    Uteis::BuildPage(QStringLiteral("LinhaSimples"), linha);
}

TRegistroCriatura Talento(qlonglong id)
{
    return Linha(QStringLiteral("SELECT TALENTO, DESCRICAO FROM talento WHERE ID = ?"), {id});
}

}

// Describes the creature's own feats, each id once. Only the text before the first "----" is used
// here; what follows is in sections headed by a class name, which DescricoesClasse reads.
void Criaturas::DescricoesTalentos(const QVector<QStringList> &talentos)
{
    const auto negrito = [](const QString &t) {
        Uteis::BuildPage(QStringLiteral("SaltodeLinha"));
        Uteis::BuildPage(QStringLiteral("LinhaNegrito"), t);
    };
    // The heading waits for the first feat that has a text, so a creature whose feats have none
    // doesn't get an empty section.
    bool primeiro = true;
    QSet<int> descritos;
    for (const QStringList &t : talentos) {
        // A feat taken twice (Fury at two levels) is described once.
        if (!TemDigito(t.value(0)) || descritos.contains(Int(Uteis::DigitsOnly(t.value(0)))))
            continue;
        // Noted before the text is looked at, so a repeated feat without a description isn't
        // queried again.
        descritos.insert(Int(Uteis::DigitsOnly(t.value(0))));
        QString d = Talento(Int(Uteis::DigitsOnly(t.value(0)))).value(QStringLiteral("DESCRICAO"));
        if (const qsizetype corte = d.indexOf(QStringLiteral("----")); corte >= 0)
            d.truncate(corte);
        if (d.trimmed().isEmpty())
            continue;
        if (primeiro)
            negrito(QStringLiteral("Descrições dos Talentos:"));
        primeiro = false;
        Uteis::BuildPage(QStringLiteral("CampoValor"), t.value(1), d.trimmed());
    }
}

// Describes the feats that classe_niv_tal gives the class at any level, not just those the
// creature has reached. A feat's text may hold sections headed "----name----", and the one for
// this class is preferred. Unlike in DescricoesTalentos, a feat with an empty text still gets its
// line.
void Criaturas::DescricoesClasse(const TEstadoCriatura &e)
{
    const auto negrito = [](const QString &t) {
        Uteis::BuildPage(QStringLiteral("SaltodeLinha"));
        Uteis::BuildPage(QStringLiteral("LinhaNegrito"), t);
    };
    if (TemDigito(e.idClasse)) {
        negrito(QStringLiteral("Descrições da Classe:"));
        const QString classe = e.registroClasse.value(QStringLiteral("CLASSE"));
        const QString marca = QStringLiteral("----") + classe + QStringLiteral("----");
        for (const TRegistroCriatura &r : Linhas(QStringLiteral("SELECT DISTINCT ID_TAL FROM classe_niv_tal WHERE ID_CLA = ? "
                                                                "AND ID_TAL IS NOT NULL ORDER BY ID_TAL"),
                                                 {qlonglong(Int(e.idClasse))})) {
            const TRegistroCriatura tal = Talento(Int(r.value(QStringLiteral("ID_TAL"))));
            QString d = tal.value(QStringLiteral("DESCRICAO"));
            // Cuts out the class's own section. The heading's line must go first, or the search
            // for the next "----" would stop at the heading itself. For the class Monge, "geral",
            // "----Monge----", "texto" and "----Outra----" on four lines leave "texto". A heading
            // with no line after it leaves nothing, and a text without the heading is used whole.
            if (const qsizetype i = d.indexOf(marca); i >= 0) {
                d = d.mid(i);
                const qsizetype nl = d.indexOf(QLatin1Char('\n'));
                d = nl < 0 ? QString() : d.mid(nl + 1);
                if (const qsizetype fim = d.indexOf(QStringLiteral("----")); fim >= 0)
                    d.truncate(fim);
            }
            Uteis::BuildPage(QStringLiteral("CampoValor"), tal.value(QStringLiteral("TALENTO")) + QLatin1Char(':'), d.trimmed());
        }
    }
}

// The descriptions of the creature, its feats, class, templates, type and subtypes.
void TMontaCriatura::Descricoes(Construcao &c)
{
    // Each section checks its own text first and writes its heading only if there is something to
    // put under it.
    const TEstadoCriatura &e = EstadoCriatura();
    const auto negrito = [](const QString &t) {
        Uteis::BuildPage(QStringLiteral("SaltodeLinha"));
        Uteis::BuildPage(QStringLiteral("LinhaNegrito"), t);
    };
    if (!c.descricao.trimmed().isEmpty()) {
        negrito(QStringLiteral("Descrições da Criatura:"));
        // The closing bracket with a colon is tried before the "Magia" marks, so a line that has
        // both is split after the bracket.
        for (const QString &l : LinhasDoTexto(c.descricao))
            LinhaDescricao(l, {QStringLiteral("):"), QStringLiteral("Magia:"), QStringLiteral("Magias:")});
    }

    DescricoesTalentos(e.talentos);
    DescricoesClasse(e);

    // Points at the two records to avoid copying them. Template lines are written plain, with no
    // label split off.
    for (const TRegistroCriatura *m : {&e.registroModelo1, &e.registroModelo2}) {
        const QString d = m->value(QStringLiteral("DESCRICAO"));
        if (d.trimmed().isEmpty())
            continue;
        negrito(QStringLiteral("Descrições do Modelo ") + m->value(QStringLiteral("MODELO")) + QLatin1Char(':'));
        for (const QString &l : LinhasDoTexto(d))
            Uteis::BuildPage(QStringLiteral("LinhaSimples"), l);
    }

    if (!e.registroTipo.value(QStringLiteral("DESCRICAO")).trimmed().isEmpty()) {
        negrito(QStringLiteral("Descrições do Tipo ") + e.registroTipo.value(QStringLiteral("NOME")) + QLatin1Char(':'));
        for (const QString &l : LinhasDoTexto(e.registroTipo.value(QStringLiteral("DESCRICAO"))))
            LinhaDescricao(l, {QStringLiteral(":")});
    }

    if (!c.subtipos.trimmed().isEmpty()) {
        negrito(QStringLiteral("Descrições dos SubTipos:"));
        for (const QString &sub : c.subtipos.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            QString nome = Uteis::StripAccents(sub.trimmed()).toLower();
            // Done after the lowering to lower case, so this capital stays in the name used for
            // the search. Without its apostrophe the name also comes through ProperCase as one
            // word.
            nome.replace(QStringLiteral("tanar'ri"), QStringLiteral("Tanarri"));
            const TRegistroCriatura t = Linha(QStringLiteral("SELECT DESCRICAO FROM tipo WHERE BUSCA = ? LIMIT 1"), {nome});
            // A subtype that isn't found in the table still gets its label, with an empty text.
            Uteis::BuildPage(QStringLiteral("CampoValor"), Uteis::ProperCase(nome) + QLatin1Char(':'),
                             t.value(QStringLiteral("DESCRICAO")));
        }
    }
}

// Builds the whole page and the values taken from it. BuildPage adds each line as it is called,
// between "Iniciar" and FecharPagina, so the order of the calls is the order on the page. Later
// steps also lean on earlier ones: Pericias needs the penalty of armour and shield, and Ecologia
// may replace the challenge raised here with the hit dice.
void TMontaCriatura::Pagina(Construcao &c)
{
    TEstadoCriatura &e = EstadoCriatura();
    const std::array<int, 6> &mod = CriaturaRegras().modificadores;
    const QString idM1 = e.idModelo1, idM2 = e.idModelo2;
    // Clears what the last creature left, so values set only under a condition don't carry over.
    m_valores = TValoresPagina();

    // Header.
    static const QStringList comSexo{QStringLiteral("Humanoide"), QStringLiteral("Fada"), QStringLiteral("Gigante"),
                                     QStringLiteral("Humanoide Monstruoso")};
    // The sex is shown only for the four types listed above; the comparison is exact, accents and
    // capitals included.
    const QString sexo = comSexo.contains(c.tipo)
                             ? (m_painel.Feminino() ? QStringLiteral("(Sexo: F)") : QStringLiteral("(Sexo: M)"))
                             : QString();
    const QString sub = c.subtipos.trimmed().isEmpty() ? QString() : QStringLiteral(" - ") + c.subtipos;
    const QString dado = m_painel.NomeDado();
    Uteis::BuildPage(QStringLiteral("Iniciar"));
    // With a name given in the panel, that name is the title and the creature's own moves to the
    // line below. Without one, the creature's name is the title.
    if (!dado.trimmed().isEmpty()) {
        Uteis::BuildPage(QStringLiteral("Titulo"), dado);
        Uteis::BuildPage(QStringLiteral("Centro"),
                         c.nome + QStringLiteral(", ") + c.tipo + QStringLiteral(" (") + e.tamanho + sub + QLatin1Char(')') + sexo);
        m_valores.titulo = dado + QStringLiteral(" (") + c.nome + QStringLiteral(", ") + c.tipo + QStringLiteral(" (") +
                           e.tamanho + QStringLiteral("))");
    } else {
        Uteis::BuildPage(QStringLiteral("Titulo"), c.nome);
        Uteis::BuildPage(QStringLiteral("Centro"), c.tipo + QStringLiteral(" (") + e.tamanho + sub + QLatin1Char(')') + sexo);
        m_valores.titulo = QLatin1Char(' ') + c.tipo + QStringLiteral(" (") + e.tamanho + QLatin1Char(')');
    }

    // The picture, beside the lines.
    bool daCampanha = false;
    const QString imagem = m_painel.Imagem(e.id, idM1, daCampanha);
    // The flag comes back from the call to Imagem, so it can be tested only after it.
    if (daCampanha)
        m_painel.MostraImagemCampanha(imagem);
    if (!imagem.isEmpty())
        Uteis::BuildPage(QStringLiteral("Imagem"), imagem);

    // Hit dice and hit points.
    const QString texto = Criaturas::TextoDadosVida(c.dvRaciais, c.dado, e.niveisClasse, c.dadoClasse, mod[2]);
    // Counts racial dice and class levels together, since the Constitution modifier applies to
    // each of them.
    const int dados = c.dvRaciais + e.niveisClasse;
    const bool maximo = m_painel.PvMaximo();
    // The catalogue's challenge already counts the catalogue's own class levels (a goblin
    // warrior 1 is 1/3): only the levels added on top of them raise it.
    const int niveisCatalogo =
        e.idClasse.trimmed() == e.registro.value(QStringLiteral("ID_CLA")).trimmed()
            ? std::max(0, Int(e.registro.value(QStringLiteral("NIV_CLA")), 0))
            : 0;
    // Adds to the value already in e.nd, so a second run without setting it afresh would raise it
    // again. With one catalogue level and three now, it goes up by 2; with another class than the
    // catalogue's, all the levels count.
    e.nd += std::max(0, e.niveisClasse - niveisCatalogo);
    const bool arcanoPv = idM1 == QLatin1String("46") || idM2 == QLatin1String("46");
    // The two flags differ: template 46 and the panel's maximum set both, template 45 only the
    // first. min keeps the catalogue's levels from exceeding those the creature now has.
    const int soma = Criaturas::SomaDadosVida(c.dvRaciais, c.dado, e.niveisClasse, c.dadoClasse,
                                              maximo || arcanoPv || idM1 == QLatin1String("45") || idM2 == QLatin1String("45"),
                                              maximo || arcanoPv, std::min(niveisCatalogo, e.niveisClasse));
    // Sum of the dice, Constitution modifier per die, then the benefits: a sum of 13 on 3 dice
    // with a modifier of 2 and no benefits gives 19.
    e.pv = soma + dados * mod[2] + Uteis::SumBenefits(QStringLiteral("<PV>"), QStringLiteral("1"), kDono, QStringLiteral("M"));
    QString linhaDv = texto + QStringLiteral(" (") + QString::number(e.pv) + QStringLiteral(" PV)");
    linhaDv.replace(QLatin1String("dd"), QLatin1String("d"));   // a class die stored as "d10"
    Uteis::BuildPage(QStringLiteral("CampoValor"), QStringLiteral("Dados de Vida:"), linhaDv);

    // Initiative.
    m_valores.iniBeneficios = Uteis::SumBenefits(QStringLiteral("<INI>"), QStringLiteral("1"), kDono, QStringLiteral("M"));
    const int iniciativa = mod[1] + m_valores.iniBeneficios;
    Uteis::BuildPage(QStringLiteral("CampoValor"), QStringLiteral("Iniciativa:"), QString::number(iniciativa));

    // Armour class.
    const int acCa = Int(c.tamanho.value(QStringLiteral("AC_CA")));
    // A creature with no Dexterity score cannot move out of harm's way: -5, as with Dexterity 1.
    int modDes = c.atributos[1] == 0 ? -5 : mod[1];
    // Worn armour lets through no more Dexterity than its maximum.
    if (modDes > 0 && !c.a.armadura.isEmpty()) {
        // This maximo is the armour's Dexterity limit and hides the hit point flag of the same
        // name inside the block. An empty limit caps nothing; a modifier of 4 under a limit of 1
        // becomes 1.
        const QString maximo =
            Linha(QStringLiteral("SELECT DESTREZA FROM item WHERE ITEM = ?"), {c.a.armadura}).value(QStringLiteral("DESTREZA")).trimmed();
        if (!maximo.isEmpty())
            modDes = std::min(modDes, Int(maximo));
    }
    int ca = acCa + modDes + Uteis::SumBenefits(QStringLiteral("<CA>"), QStringLiteral("1"), kDono, QStringLiteral("M")) + 10;
    const QString detalhe = EstadoBeneficios().detalheBonus;
    // Touch starts with the full Dexterity modifier, while the flat-footed value takes it only
    // when negative. With a size modifier of -1, Dexterity 3 gives 12 and 9, and Dexterity -2
    // gives 7 for both.
    int toque = acCa + modDes + 10;
    int surpresa = acCa + 10 + (modDes < 0 ? modDes : 0);
    QString partes = Criaturas::PartesBeneficiosCA(detalhe, toque, surpresa);
    // A Wisdom modifier of 0 or less changes nothing and isn't listed among the parts.
    const bool monge = e.idClasse == QLatin1String("9") && mod[4] >= 1;
    if (monge) {
        // A monk keeps his Wisdom when caught flat-footed.
        ca += mod[4];
        toque += mod[4];
        surpresa += mod[4];
    }
    partes += Criaturas::PartesTamanhoDes(acCa, modDes);
    if (monge)
        partes += QLatin1Char('+') + QString::number(mod[4]) + QStringLiteral(" Sab, ");
    // The monk's own bonus, +1 at 5th level and +1 every five levels after, unarmoured and
    // without a shield; it stands against touch attacks and when caught flat-footed.
    const int bonusMonge = e.idClasse == QLatin1String("9") && c.a.armadura.isEmpty() && m_painel.EscudoIndice() < 1
                               ? (m_painel.NivelIndice() + 1) / 5
                               : 0;
    // The level index counts from 0, hence the 1 added before dividing: index 4, the 5th level,
    // gives 1, and index 9, the 10th, gives 2.
    if (bonusMonge > 0) {
        ca += bonusMonge;
        toque += bonusMonge;
        surpresa += bonusMonge;
        partes += QLatin1Char('+') + QString::number(bonusMonge) + QStringLiteral(" Monge, ");
    }
    QString idArmadura;
    QString deslocaArmadura;
    // The speed the armour slows, named beside the slowed one.
    const QString terraBase = Num(Real(e.movimento().value(2).value(0)));
    // Sets the penalty, so it must come before the shield, which adds to it. The touch value isn't
    // passed, as worn armour doesn't help against touch attacks.
    m_valores.penalidade =
        Criaturas::ArmaduraVestida(c.a.armadura, c.a.bonus, c.racial, ca, surpresa, partes, idArmadura, deslocaArmadura);
    const bool arcano = idM1 == QLatin1String("46") || idM2 == QLatin1String("46");
    QString idEscudo;
    // Template 46 enters this block even without a shield. The record then stays empty, and that
    // is what selects the +4 of "Escudo Arcano" further down.
    if (m_painel.EscudoIndice() >= 1 || arcano) {
        TRegistroCriatura esc;
        if (m_painel.EscudoIndice() >= 1)
            esc = Linha(QStringLiteral("SELECT ID, BONUS, DESLOCA, PENALIDADE FROM item WHERE ITEM = ?"), {m_painel.Escudo()});
        idEscudo = esc.value(QStringLiteral("ID"));
        int b = 0;
        if (m_painel.EscudoBonusIndice() < 0) {
            if (!esc.isEmpty()) {
                b = Int(esc.value(QStringLiteral("BONUS")));
                partes += QLatin1Char('+') + esc.value(QStringLiteral("BONUS")) + QLatin1Char(' ') + m_painel.Escudo() + QStringLiteral(", ");
            } else {
                b = 4;
                partes += QStringLiteral("+4 Escudo Arcano, ");
            }
        } else {
            // The number in the chosen bonus is added to the shield's own: BONUS 2 with "+1" gives
            // 3, listed as one part.
            b = Int(esc.value(QStringLiteral("BONUS"))) + Int(Uteis::DigitsOnly(m_painel.EscudoBonus()));
            partes += QLatin1Char('+') + QString::number(b) + QLatin1Char(' ') + m_painel.Escudo() + QLatin1Char(' ') +
                      m_painel.EscudoBonus() + QStringLiteral(", ");
        }
        // The touch value is left alone, as a shield doesn't count against touch attacks.
        ca += b;
        // A shield still guards a creature caught flat-footed.
        surpresa += b;
        m_valores.penalidade += Int(esc.value(QStringLiteral("PENALIDADE")));
        if (esc.value(QStringLiteral("DESLOCA")) == QLatin1String("Reduz") && c.racial != QStringLiteral("Anão")) {
            // The flag is set before the speed rule runs, and both come before the speeds are
            // written further down.
            CriaturaRegras().deslocamentoReduzido = true;
            Uteis::RacialSpeedRule(QStringLiteral("M"));
        }
    }
    Criaturas::ItensCA(e.id, idArmadura, idEscudo, m_painel.EscolheDefesas(), ca, toque, surpresa, partes);
    // The parts each end in ", ", so the last one is cut only after the items have been added.
    partes.chop(2);
    Uteis::BuildPage(QStringLiteral("CampoValor"), QStringLiteral("CA:"),
                     QString::number(ca) + QStringLiteral(" (") + partes + QStringLiteral("), Toque ") + QString::number(toque) +
                         QStringLiteral(", Surpresa ") + QString::number(surpresa));
    m_valores.ca = ca;
    m_valores.toque = toque;
    m_valores.surpresa = surpresa;
    m_valores.caTropa = ca - mod[1];
    m_valores.toqueTropa = toque - mod[1];
    m_valores.surpresaTropa = surpresa;
    if (e.idClasse == QLatin1String("9") && mod[4] >= 1) {
        m_valores.caTropa -= mod[4];
        m_valores.toqueTropa -= mod[4];
    }
    // The rules write the class die "d12"; a text that is no single die gives a d8.
    QString dc = c.dadoClasse.trimmed();
    if (dc.startsWith(QLatin1Char('d'), Qt::CaseInsensitive))
        dc.remove(0, 1);
    // Only a bare number of at least 1 is accepted once a leading "d" is gone: "d12" gives 12,
    // while "2d6", "0" and an empty text give 8.
    m_valores.dadoClasse = dc.isEmpty() || Uteis::DigitsOnly(dc) != dc || dc.toInt() < 1 ? 8 : dc.toInt();

    // Speeds.
    QString desl = Criaturas::TextoDeslocamento(e.movimento());
    // The base speed shown was read before the armour was applied; reading it here would show the
    // reduced one.
    if (deslocaArmadura == QLatin1String("Reduz"))
        desl += QStringLiteral(" (usando ") + c.a.armadura + QStringLiteral(", deslocamento base ") + terraBase +
                QStringLiteral("m)");
    Uteis::BuildPage(QStringLiteral("CampoValor"), QStringLiteral("Deslocamento:"), desl);

    // Space, saves, abilities.
    Uteis::BuildPage(QStringLiteral("CampoValor"), QStringLiteral("Espaço/Alcance:"), Num(Real(c.espaco)) + QLatin1Char('/') + Num(Real(c.alcance)));
    // A creature with no Dexterity score cannot move: it fails every Reflex save.
    const QString reflexos = c.atributos[1] == 0 ? QStringLiteral("-") : ComSinal(c.salvas[1]);
    Uteis::BuildPage(QStringLiteral("CampoValor"), QStringLiteral("Testes de Resistência:"),
                     QStringLiteral("Fort %1; Ref %2; Von %3").arg(ComSinal(c.salvas[0]), reflexos, ComSinal(c.salvas[2])));
    const QString hab = Criaturas::LinhaHabilidades(c.atributos);
    Uteis::BuildPage(QStringLiteral("CampoValor"), QStringLiteral("Habilidades:"), hab);
    Uteis::BuildPage(QStringLiteral("SaltodeLinha"));
    const int bba = int(CriaturaRegras().bba);
    Uteis::BuildPage(QStringLiteral("CampoValor"), QStringLiteral("Ataque Base:"), QString::number(bba));
    Manobras(c, bba);
    EspeciaisEMagias();
    // The tags handed back by this call and the next two are held until the end, because in the
    // summary they come after those for hit points, initiative and armour class.
    const QString ataques = Ataques(c, bba);

    const QString pericias = Pericias(c);
    const QString defesas = QualidadesETalentos(c);

    const QString t1 = m_painel.Tendencia1(), t2 = m_painel.Tendencia2();
    Ecologia(c, t1, t2);
    Carga(c);
    Descricoes(c);
    Uteis::BuildPage(QStringLiteral("SaltodeLinha"));
    Uteis::BuildPage(QStringLiteral("CampoValor"), QStringLiteral("Fonte:"), c.fonte);
    // The alignment choice is locked only when the creature's alignment is "Sempre" and the
    // panel's rule option is off.
    m_painel.HabilitaTendencias(c.tendencia != QLatin1String("Sempre") || m_painel.Regra());

    // The summary's defence tags.
    e.resumo += QStringLiteral("<PV>") + QString::number(e.pv) + QStringLiteral("</PV>");
    // This tag is a bare flag, with no value and no closing tag.
    if (maximo)
        e.resumo += QStringLiteral("<PVMAX>");
    e.resumo += QStringLiteral("<INI>%1</INI><CA>%2 T:%3 S:%4</CA><BBA>%5</BBA>")
                    .arg(iniciativa)
                    .arg(ca)
                    .arg(toque)
                    .arg(surpresa)
                    .arg(bba);
    // The summary is added to, not started afresh, so what stood in it before this method remains
    // in front.
    e.resumo += ataques + pericias + defesas;
    e.resumo += QStringLiteral("<TEN>") + t1 + QLatin1Char('/') + t2 + QStringLiteral("</TEN>");

    // Closes the page and hands over its text, so no line can be built after it. The picture list
    // is empty when there is no picture, so the page isn't asked to load an empty name.
    m_html = Uteis::FecharPagina();
    m_pagina.CarregaComImagens(m_html, imagem.isEmpty() ? QStringList() : QStringList{imagem});
}
