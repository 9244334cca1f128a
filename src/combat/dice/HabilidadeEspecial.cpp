/*
 * Closes a special-ability or free-dice roll by turning the rolled totals into summary lines and,
 * for "AE_" kinds, a roll part with its save and benefit strings. FinalizaHabilidade drives the
 * rest: the damage choice gives a tag, the save gives a default effect, and both feed the record.
 * The functions keep no state, so the result depends only on the arguments.
 */
#include "HabilidadeEspecial.h"

#include "BeneficioTexto.h"

namespace Rolagem {

namespace {
QString u8Habilidade(const char *t) { return QString::fromUtf8(t); }
}

QString TagDanoAtributo(int tipoDano)
{
    // The tags the effect engine reads: Constitution is "<CON>" and hit dice count as levels.
    static const char *const tags[] = {"<FOR>", "<DES>", "<CON>", "<INT>", "<SAB>", "<CAR>", "<NV>"};
    // The check must come before the index: choices start at 1, so 7 reads the last entry, while 0
    // and -1 give an empty tag.
    if (tipoDano < 1 || tipoDano > 7)
        return QString();
    return QLatin1String(tags[tipoDano - 1]);
}

QString EfeitoPadrao(const QString &salvamento)
{
    if (salvamento == QLatin1String("REF"))
        return QStringLiteral("Reduz");
    if (salvamento == QLatin1String("FORT") || salvamento == QLatin1String("VON"))
        return QStringLiteral("Anula");
    return QString();
}

TBeneficiosAtributo BeneficiosAtributo(const QString &tag, int quantia, const QString &beneficios,
                                       const QString &fracasso)
{
    // A lone "." counts as empty text. For tag <FOR> and amount 5, an empty success string gets an
    // entry of -2 and an empty failure string one of -5, each followed by <ROD>999|. Text that
    // already names the tag is left alone.
    const auto monta = [&](const QString &texto, int valor) {
        QString t = texto == QLatin1String(".") ? QString() : texto;
        t.replace(QLatin1String("<XXX>"), tag);
        if (!t.contains(tag)) {
            t += TagBen::BC + tag + QString::number(-valor) + QLatin1Char('|');
            if (!t.contains(QLatin1String("<ROD>")))
                t += QStringLiteral("<ROD>999|");
        }
        return t;
    };
    // A success that reduces takes half, cut toward zero.
    return {monta(beneficios, quantia / 2), monta(fracasso, quantia)};
}

TSaidaHabilidade FinalizaHabilidade(const TEntradaHabilidade &e, const TSaidaLivres &dados)
{
    TSaidaHabilidade r;
    r.linhas << QStringLiteral("Dados: ") + dados.texto << QStringLiteral("Total: %1").arg(dados.total)
             << QStringLiteral("Alvos: ") + e.alvos;
    r.beneficios = e.beneficios;
    r.fracasso = e.fracasso;
    // Free dice stop here with enviar still false and the benefit strings passed through
    // unchanged.
    if (!e.tipo.startsWith(QLatin1String("AE_")))
        return r;

    const QString tag = TagDanoAtributo(e.tipoDano);
    Registro::THabilidade h;
    if (ValorCaixa(e.qtdD20) >= 1)
        h.ataque = dados.acerto;
    h.danoAtributo = !tag.isEmpty();
    h.dano = dados.total;
    h.nome = e.titulo;
    h.descricao = e.descricao;
    const int cd = ValorCaixa(e.cd);
    // A save is attached only when testing is on, the DC is at least 1 and a save is named.
    if (e.testa && cd >= 1 && !e.salvamento.isEmpty()) {
        QString efeito = e.efeito;
        if (efeito.isEmpty()) {
            efeito = EfeitoPadrao(e.salvamento);
            r.efeito = efeito;
        }
        h.salvamento = {e.salvamento, cd, efeito};
        r.salvamento = h.salvamento;
    }
    r.parte = Registro::ParteHabilidade(h);
    if (!tag.isEmpty()) {
        const TBeneficiosAtributo b = BeneficiosAtributo(tag, dados.total, e.beneficios, e.fracasso);
        r.beneficios = b.beneficios;
        r.fracasso = b.fracasso;
    }
    // The part and benefits are already filled at this point; blank targets only keep enviar false
    // and set the alert.
    if (e.alvos.trimmed().isEmpty()) {
        r.alerta = u8Habilidade("Não há jogadores selecionados para enviar os testes!");
        return r;
    }
    r.enviar = true;
    return r;
}

}
