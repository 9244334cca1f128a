/*
 * Reads an ally's summary text into named fields, leaving the shared creature numbers to
 * LeResumoCriatura and taking the ally's own values tag by tag.
 */
#include "ResumoAliado.h"

#include "RegrasCriatura.h"
#include "Tags.h"

TResumoAliado LeResumoAliado(const QString &resumo)
{
    TResumoAliado r;
    r.base = Criaturas::LeResumoCriatura(resumo);
    const auto tag = [&](const char *t) { return Uteis::GetTag(resumo, QLatin1String(t)); };
    r.id = tag("ID");
    r.nome = tag("NM");
    r.criatura = tag("CRIA");
    r.modelo = tag("MOD");
    r.pva = tag("PVA");
    // For "7/22" only "7" is converted; base must already be filled, since base.pv is passed
    // along.
    r.pvAtual = Criaturas::NumeroCriatura(r.pva.section(QLatin1Char('/'), 0, 0), r.base.pv);
    r.dv = tag("DV");
    r.tamanho = tag("TAM");
    r.especiais = tag("AESP");
    r.nd = tag("ND");
    static const char *const nomes[6] = {"FOR", "DES", "CON", "INT", "SAB", "CAR"};
    for (int i = 0; i < 6; ++i)
        r.atributos[i] = Criaturas::NumeroCriatura(tag(nomes[i]));
    return r;
}
