// libFuzzer entry: random bytes as a fetched attack or spell record. Reading must never
// crash, and whatever texts it reads, writing them into a new record and reading that
// must give them back without changing what the record is or what it hits with.

#include "RegistroAtaque.h"

#include <QString>

#include <cstdint>
#include <cstdlib>

using namespace Registro;

namespace {

void Confere(bool ok)
{
    if (!ok)
        std::abort();
}

void Uma(const QString &texto)
{
    const TRegistro r = Ler(Canal::RestauraBarras(texto));
    Confere(!r.acertaSempre || r.campoAtaque == QLatin1String("AC"));
    Confere((r.forma == TForma::Desconhecida) == (r.especie == TEspecie::Desconhecida));
    Confere(r.temConfirmacao || r.confirmacao == SemAtaque);
    (void)r.PartesQuebra();

    // Every text read goes out again in a record of our own.
    TAtaqueArma a;
    a.ataque = 7;
    a.nome = r.nome;
    a.tipoDano = r.tipoDano;
    a.quebra = r.quebra;
    a.dadosNormal = r.dadosNormal;
    TAnexos x;
    x.extra = r.extra;
    x.elemento = r.elemento;
    const TEnvio e{QStringLiteral("7"), r.alvo, r.atacante, r.retorno, r.posicao};
    const TRegistro de_novo = Ler(Ataque(e, ParteArma(a), x).Texto());
    Confere(de_novo.especie == TEspecie::Ataque);
    Confere(de_novo.ataque == 7 && !de_novo.acertaSempre && !de_novo.temConfirmacao);
    Confere(de_novo.alvo == r.alvo && de_novo.atacante == r.atacante);
    Confere(de_novo.retorno == r.retorno && de_novo.posicao == r.posicao);
    Confere(de_novo.nome == r.nome && de_novo.tipoDano == r.tipoDano && de_novo.quebra == r.quebra);
    Confere(de_novo.dadosNormal == r.dadosNormal && de_novo.extra == r.extra && de_novo.elemento == r.elemento);
    Confere(de_novo.salvamento.Vazio());

    // Benefit strings arrive byte for byte, and the whole text as one.
    TMagia m;
    m.beneficios = r.beneficios + texto;
    m.fracasso = r.fracasso;
    const TRegistro magia = Ler(EfeitoMagia(e, m, ParteMagia({})).Texto());
    Confere(magia.especie == TEspecie::Magia && magia.acertaSempre);
    if (m.beneficios.size() > 1)
        Confere(magia.beneficios == m.beneficios);
    if (m.fracasso.size() > 1)
        Confere(magia.fracasso == m.fracasso);
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The same bytes as UTF-8 (what the server sends) and as Latin-1 (every byte a character).
    Uma(QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size)));
    Uma(QString::fromLatin1(reinterpret_cast<const char *>(data), qsizetype(size)));
    return 0;
}
