/*
 * Turns the chain of calling forms into one context and builds the source combo's entries from it.
 * Contexto runs first; Fontes then takes its result with the class table, the domain ids and a
 * name look-up, and adds entries in a fixed order. Nothing is kept between calls.
 */
#include "PaginaMagias.h"

#include "EstadoPersonagem.h"
#include "ListasMagia.h"
#include "TabelasMagia.h"

namespace Magias {

TContexto Contexto(const QString &chamadores)
{
    if (ChamadoPor(chamadores, QStringLiteral("FrmINI")))
        return TContexto::Rastreador;
    if (ChamadoPor(chamadores, QStringLiteral("FrmFichas")))
        return TContexto::Ficha;
    if (ChamadoPor(chamadores, QStringLiteral("FrmFormas")))
        return TContexto::Forma;
    if (ChamadoPor(chamadores, QStringLiteral("FrmAliados")))
        return TContexto::Aliados;
    if (ChamadoPor(chamadores, QStringLiteral("FrmLocais")))
        return TContexto::Loja;
    return TContexto::Nenhum;
}

bool LeFicha(TContexto c) { return c == TContexto::Ficha || c == TContexto::Forma; }

QList<qint64> IdsDominios(const QString &dominios)
{
    QList<qint64> r;
    for (const QString &e : dominios.split(u',')) {
        bool ok = false;
        const qint64 n = e.trimmed().toLongLong(&ok);
        // Blanks, text and ids below 1 are dropped, order and repeats are kept: "12, x,0,5" gives
        // 12 and 5.
        if (ok && n > 0)
            r << n;
    }
    return r;
}

QStringList Fontes(TContexto c, const TEstadoFontes &e, const std::function<QString(qint64)> &nomeDominio)
{
    QStringList r = ListasPessoais();
    // Returns before the domain step, so nomeDominio is not called for the shop.
    if (c == TContexto::Loja)
        return r;
    for (int i = 1; i < e.classes.size(); ++i) {
        const QStringList &l = e.classes.at(i);
        bool ok = false;
        const int nc = l.value(ColResumoClasse::NivelConj).trimmed().toInt(&ok);
        if (ok && nc > 0)
            r << l.value(ColResumoClasse::Nome);
    }
    if (LeFicha(c))
        for (qint64 id : IdsDominios(e.dominios)) {
            // A missing look-up function or an id without a name adds no entry, so the combo gets
            // no blank line.
            const QString nome = nomeDominio ? nomeDominio(id) : QString();
            if (!nome.isEmpty())
                r << nome;
        }
    if (ChamadoPor(e.talentos, QString::number(kTalentoCorrompida)))
        r << FonteCorrompida();
    if (e.similares)
        r << FonteSimilares();
    return r;
}

QStringList FontesTodas(const QStringList &classes) { return ListasPessoais() + classes; }

int Atributo(const QString &campo)
{
    bool ok = false;
    const int n = campo.trimmed().toInt(&ok);
    return ok ? n : 18;
}

}
