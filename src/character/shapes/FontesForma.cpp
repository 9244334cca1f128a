/*
 * Fills a TFontesMON with functions that read the rules database and the benefit tables, so that
 * the stat block can ask for data without knowing where it comes from. The lambdas capture the
 * owner key, template and class by value, and so stay usable after FontesRegras returns. Several
 * of them work through shared interpreter state: the armour parts come from the detail left by a
 * sum, and the speeds step selects the creature that later attack benefits apply to. The order in
 * which the stat block calls them therefore matters.
 */
#include "FontesForma.h"

#include "Beneficio.h"
#include "Beneficios.h"
#include "ConsultaFormas.h"
#include "Especiais.h"
#include "Formulas.h"
#include "IBancoRegras.h"
#include "LeituraRegras.h"
#include "MontaCriatura.h"
#include "SqlComando.h"
#include "TabelasRegras.h"
#include "Tags.h"

namespace Formas {

namespace {

// A catalogue row as the tag record the builder reads.
QString registroFontesForma(const TRegistroCriatura &linha)
{
    // Each column becomes "<COLUMN>value</COLUMN>", so readers find a value by its tag and don't
    // depend on the column order.
    QString r;
    for (auto it = linha.cbegin(); it != linha.cend(); ++it)
        r += QLatin1Char('<') + it.key() + QLatin1Char('>') + it.value() + QStringLiteral("</") + it.key() + QLatin1Char('>');
    return r;
}

}

TFontesMON FontesRegras(const QString &dono, qlonglong idModelo, int classe)
{
    TFontesMON f;
    // Both the "1" and the "P" are fixed here; somaDe below leaves the kind id, owner and mode to
    // the caller.
    f.soma = [dono](const QString &tipo) { return Uteis::SumBenefits(tipo, QStringLiteral("1"), dono, QStringLiteral("P")); };
    // A blank formula writes no row. The others are stored under <CA> for this owner, the same tag
    // and key partesCA sums, so they have to be registered before the parts are read.
    f.armaduraForma = [dono, classe](const QString &abrev, const QString &valor) {
        if (!valor.trimmed().isEmpty())
            Uteis::SetBEN(QStringLiteral("<CA>"), QStringLiteral("1"), QStringLiteral("BF"), abrev, valor.trimmed(),
                          QStringLiteral("F"), QStringLiteral("Raça"), dono, classe);
    };
    f.partesCA = [dono] {
        QList<Formas::TBonusCA> r;
        // Called for its side effect: the sum leaves its breakdown in detalheBonus, which the loop
        // reads next. The total itself is not used, and another sum in between could replace the
        // breakdown.
        Uteis::SumBenefits(QStringLiteral("<CA>"), QStringLiteral("1"), dono, QStringLiteral("P"));
        // Entries are parted by "|" and each is an abbreviation, ">" and a value. An entry without
        // a readable number counts as 0 and is dropped below.
        for (const QString &e : EstadoBeneficios().detalheBonus.split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
            const QString abrev = e.section(QLatin1Char('>'), 0, 0);
            const int valor = e.section(QLatin1Char('>'), 1).toInt();
            // The bonus type's record gives the name to show (BO) and whether the bonus counts for
            // touch (TO) and flat-footed (SU) armour class, where "1" means yes.
            const auto campo = [&abrev](const char *c) { return Uteis::BonusTypeField(QString(), abrev, QLatin1String(c)); };
            if (valor > 0)
                r << Formas::TBonusCA{campo("BO"), valor, campo("TO") == QLatin1String("1"), campo("SU") == QLatin1String("1")};
        }
        return r;
    };
    f.beneficiosTalentos = [dono](const Formas::Deslocamentos &criatura, const Formas::Deslocamentos &emVigor,
                                  const QStringList &ids) {
        // The shape's own creature key: its monster-mode rows start empty each build.
        Sql::Comando q = Regras::Banco().Prepara(QStringLiteral("DELETE FROM benmon WHERE ID_PM = ?"));
        q.bind(1, dono);
        q.run();
        // Must come before the speeds are stored and the feats are run, since it makes the owner
        // the interpreter's current creature.
        Uteis::IniciaCriatura(dono);
        // Held by reference, so the feats run below change the same table that is read back
        // afterwards. Row 0 takes the creature's speeds, row 2 those in force, and row 3 is read
        // as the conditional ones.
        QVector<QStringList> &mov = EstadoInterpretador().movimentoCriatura;
        mov[0] = QStringList(criatura.begin(), criatura.end());
        mov[2] = QStringList(emVigor.begin(), emVigor.end());
        for (const QString &idTal : ids) {
            const QString texto = Uteis::FeatLookup(idTal, QStringLiteral("BENEFICIOS"), QString());
            // Feats whose benefit text has no "BF" are skipped, as that is the kind asked for in
            // the call below.
            if (texto.contains(QLatin1String("BF")))
                Uteis::Beneficio_(texto, QStringLiteral("M"), QStringLiteral("BF"), QStringLiteral("TAL_") + idTal, 0);
        }
        Formas::Deslocamentos vigor{}, condicional{};
        for (int i = 0; i < 6; ++i) {
            // value() gives an empty text for a missing row or column, so an unset speed comes out
            // blank instead of failing an index check.
            vigor[size_t(i)] = mov.value(2).value(i);
            condicional[size_t(i)] = mov.value(3).value(i);
        }
        return std::pair(vigor, condicional);
    };
    // After the speeds' step the interpreter's creature is the shape's key.
    f.beneficioAtaque = [](const QString &beneficios, const QString &origem) {
        // Takes no owner: the rows go to the creature selected by beneficiosTalentos, which is why
        // that function has to run first.
        Uteis::Beneficio_(beneficios, QStringLiteral("MA"), QStringLiteral("BC"), origem, 0);
    };
    f.beneficiosTalento = [](const QString &idTal) { return Uteis::FeatLookup(idTal, QStringLiteral("BENEFICIOS"), QString()); };
    f.acTamanho = [](const QString &t) { return Uteis::GetTag(Uteis::SizeRecord(t), QStringLiteral("AC_CA")).toInt(); };
    f.livro = [](const QString &idFonte) { return Uteis::SourceBooks(idFonte); };
    f.fatoresCarga = [](const QString &t) {
        const QString r = Uteis::SizeRecord(t);
        // A factor missing from the size record reads as 0 through LeReal, which also accepts a
        // decimal comma.
        const auto v = [&r](const char *c) {
            return Formas::LeReal(Uteis::GetTag(r, QLatin1String(c)));
        };
        return std::pair(v("CARGA"), v("QUADRUPEDES"));
    };
    f.carga = &Formas::Carga;
    f.descricaoTalento = [](const QString &idTal) { return Uteis::FeatLookup(idTal, QStringLiteral("DESCRICAO"), QString()); };
    f.plano = [](const QString &id) { return Regras::Nome(QStringLiteral("planos"), QStringLiteral("PLANO"), id); };
    // Unlike soma, it leaves the owner to the caller, so it can add up benefits that are not under
    // the shape's key.
    f.somaDe = [](const QString &tipo, const QString &idTp, const QString &d, const QString &modo) {
        return Uteis::SumBenefits(tipo, idTp, d, modo);
    };
    // The pair holds the grapple value first and the trip value second; a blank tag gives 0.
    f.manobrasTamanho = [](const QString &t) {
        const QString r = Uteis::SizeRecord(t);
        return std::pair(Uteis::GetTag(r, QStringLiteral("AGARRAR")).trimmed().toInt(),
                         Uteis::GetTag(r, QStringLiteral("ATROPELAR")).trimmed().toInt());
    };
    // Only the lycanthrope template chosen in the list adds its attack rows.
    f.ataquesNaturais = [idModelo](qint64 idMonstro) {
        // With no template the query leaves ID_MOD out altogether, so the creature's own rows are
        // the only ones returned. ORDER BY ORD keeps the catalogue's order in both cases.
        const QVector<TRegistroCriatura> linhas =
            idModelo > 0 ? Criaturas::LinhasCriatura(
                               QStringLiteral("SELECT * FROM monstro_atq WHERE ID_MON = ? or ID_MOD = ? ORDER BY ORD"),
                               {qlonglong(idMonstro), idModelo})
                         : Criaturas::LinhasCriatura(QStringLiteral("SELECT * FROM monstro_atq WHERE ID_MON = ? ORDER BY ORD"),
                                                     {qlonglong(idMonstro)});
        QStringList registros;
        for (const TRegistroCriatura &l : linhas)
            registros << registroFontesForma(l);
        return registros;
    };
    f.item = [](const QString &idItem) {
        // An id that is not a number is looked up as 0. When no row is found the caller gets an
        // empty text rather than a record with empty tags.
        const QVector<TRegistroCriatura> l = Criaturas::LinhasCriatura(
            QStringLiteral("SELECT ITEM, QTDD, DANO, DECISIVO, MARGEM, BASE, BENEFICIOS, CATEGORIA, TAMANHO, SIMILAR FROM item "
                           "WHERE ID = ?"),
            {qlonglong(idItem.trimmed().toLongLong())});
        return l.isEmpty() ? QString() : registroFontesForma(l.first());
    };
    f.especiais = [idModelo](qint64 idMonstro) {
        const QVector<TRegistroCriatura> linhas =
            idModelo > 0 ? Criaturas::LinhasCriatura(QStringLiteral("SELECT * FROM especiais WHERE ID_MON = ? or ID_MOD = ?"),
                                                     {qlonglong(idMonstro), idModelo})
                         : Criaturas::LinhasCriatura(QStringLiteral("SELECT * FROM especiais WHERE ID_MON = ?"),
                                                     {qlonglong(idMonstro)});
        QVector<Formas::TEspecialForma> r;
        for (const TRegistroCriatura &l : linhas) {
            const auto v = [&l](const char *c) { return l.value(QLatin1String(c)).trimmed(); };
            const QString qtd = v("QTD_DADO");
            // The dice count may be a formula, so it is evaluated here and the shape code receives
            // the result. A blank count stays blank, which keeps "no dice" distinct from a count
            // of 0.
            r << Formas::TEspecialForma{v("ID"),     v("AQ"),    v("NOME"),   v("COMPLEMENTO"),
                                        v("BENEFICIOS"), v("TESTE"), v("HAB_CD"), v("EFEITO"),
                                        qtd.isEmpty() ? qtd : Uteis::ValorVariavel(qtd, 2, 0, 0), v("DADO"), v("XFOR")};
        }
        return r;
    };
    // The complement is passed apart from the row because it is worked out for this shape, while
    // the row still holds the catalogue's text.
    f.registraEspecial = [](const Formas::TEspecialForma &e, const QString &complemento) {
        Uteis::AddSpecialQuality(e.id, e.aq, e.nome, complemento, e.beneficios, QStringLiteral("M"), e.teste, e.habCd,
                                 e.efeito, e.qtdDado, e.dado, e.xfor);
    };
    f.pericias = [dono](QVector<QStringList> &tabela, const std::array<int, 6> &mods, const QString &tamanho) {
        // The hide modifier comes from the shape's size, not the character's, and is handed to the
        // skill routine as a plain number.
        const int esconder = Uteis::GetTag(Uteis::SizeRecord(tamanho), QStringLiteral("ESCONDER")).trimmed().toInt();
        const Criaturas::TLinhasPericias l = Criaturas::LinhasPericias(
            tabela, mods, dono, 0, esconder, [](int, int) { return 0; }, QStringLiteral("P"));
        return std::array<QString, 3>{l.resumo, l.partes, l.lista};
    };
    f.similares = [](qint64 idMonstro) {
        QVector<QStringList> r;
        for (const TRegistroCriatura &l : Criaturas::LinhasCriatura(
                 QStringLiteral("SELECT ID_MAG, ID_CLA, QTD_DIA, ATRIBUTO, NIV_CONJ, TIPO, CIRCULO FROM hsm WHERE ID_MON = ?"),
                 {qlonglong(idMonstro)})) {
            const auto v = [&l](const char *c) { return l.value(QLatin1String(c)).trimmed(); };
            // The fields are placed by position and in a different order from the SELECT. Code
            // that takes these rows reads them by index, so a field can't be moved here alone.
            r << QStringList{QStringLiteral("MON_") + QString::number(idMonstro), v("ID_MAG"), v("QTD_DIA"), v("NIV_CONJ"),
                             v("ATRIBUTO"), v("TIPO"), v("ID_CLA"), v("CIRCULO")};
        }
        return r;
    };
    f.blocoMagias = [](const QVector<QStringList> &linhas, const std::array<int, 6> &mods) {
        // The frequency words in their order, compared in lower case ("3/dia", "Sempre Ativa").
        static const QStringList periodos{QStringLiteral("sempre ativa"), QStringLiteral("sem limite"), QStringLiteral("rod"),
                                          QStringLiteral("hora"),         QStringLiteral("dia"),        QStringLiteral("semana"),
                                          QStringLiteral("mês"),          QStringLiteral("ano")};
        // The similar abilities are grouped by frequency first and the spells by level follow;
        // both work from the same rows.
        Criaturas::HabilidadesSimilares(linhas, periodos, true);
        Criaturas::MagiasPorNivel(linhas, mods);
    };
    f.talentosClasse = [](const QString &idClasse) {
        QList<std::pair<QString, QString>> r;
        for (const TRegistroCriatura &l : Criaturas::LinhasCriatura(
                 QStringLiteral("SELECT DISTINCT t.ID, t.TALENTO, t.DESCRICAO FROM classe_niv_tal c JOIN talento t ON t.ID = c.ID_TAL "
                                "WHERE c.ID_CLA = ? ORDER BY t.ID"),
                 {qlonglong(idClasse.trimmed().toLongLong())}))
            r << std::pair(l.value(QStringLiteral("TALENTO")), l.value(QStringLiteral("DESCRICAO")).trimmed());
        return r;
    };
    f.descricaoTipo = [](const QString &nome) {
        const QVector<TRegistroCriatura> l =
            Criaturas::LinhasCriatura(QStringLiteral("SELECT DESCRICAO FROM tipo WHERE NOME = ?"), {nome});
        return l.isEmpty() ? QString() : l.first().value(QStringLiteral("DESCRICAO")).trimmed();
    };
    f.modeloTm = [](qint64 idMonstro, const QString &tamanho) -> std::optional<std::tuple<QString, QString, double>> {
        const QVector<TRegistroCriatura> l = Criaturas::LinhasCriatura(
            QStringLiteral("SELECT QTD_DADO, DADO, XFOR FROM modelo_tm WHERE ID_MON = ? and TAMANHO = ?"),
            {qlonglong(idMonstro), tamanho});
        // No row for this creature and size is reported as nullopt, so the caller can tell "no
        // entry" from an entry whose fields are blank.
        if (l.isEmpty())
            return std::nullopt;
        return std::tuple(l.first().value(QStringLiteral("QTD_DADO")), l.first().value(QStringLiteral("DADO")),
                          Formas::LeReal(l.first().value(QStringLiteral("XFOR"))));
    };
    return f;
}

}
