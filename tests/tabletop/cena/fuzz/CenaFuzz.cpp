// libFuzzer entry: random bytes as a scene document and as single rows, through every
// reader of the codec and the players' view the server sends. Nothing may crash or hang;
// a written row keeps its fields in place, and the players' view of the players' view
// is the same text.

#include "Documento.h"
#include "Linhas.h"
#include "VisaoJogador.h"

#include <IniStore.h>

#include <QString>

#include <cstdint>
#include <cstdlib>

namespace {

void exige(bool ok)
{
    if (!ok)
        std::abort();
}

void linhas(const QString &l)
{
    exige(Cena::EscreveNevoa(Cena::LeNevoa(l, 3)).count(QLatin1Char('|')) == 10);
    const Cena::Evento e = Cena::LeEvento(l);
    exige(Cena::EscreveEvento(e).count(QLatin1Char('|')) == 18);
    (void)Cena::EscreveArmadilha(Cena::LeArmadilha(e.dados));
    (void)Cena::EscrevePortal(Cena::LePortal(e.dados));
    (void)Cena::EscrevePorta(Cena::LePorta(e.dados));
    exige(Cena::EscreveParede(Cena::LeParede(l)).count(QLatin1Char('|')) == 7);
    exige(Cena::EscreveImagem(Cena::LeImagem(l)).count(QLatin1Char('|')) == 8);
    exige(Cena::EscreveTexto(Cena::LeTexto(l)).count(QLatin1Char('|')) == 10);
    const QString jogador = Cena::EventoDoJogador(l);
    exige(jogador.count(QLatin1Char('|')) == l.count(QLatin1Char('|')));
    exige(Cena::EventoDoJogador(jogador) == jogador);
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString texto = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));

    IniStore s;
    s.doc.setText(texto);
    (void)Cena::CenaDefinida(s);
    (void)Cena::Aberta(s);
    (void)Cena::TemMarcador(s);
    (void)Cena::QtdTokens(s);
    for (const QString &c : Cena::Cenas() + QStringList{Cena::CenaDefinida(s)}) {
        (void)Cena::LeCenario(s, c, 1366, 768);
        (void)Cena::LeNevoas(s, c);
        (void)Cena::LeEventos(s, c);
        (void)Cena::LeParedes(s, c);
        (void)Cena::LeImagens(s, c);
        (void)Cena::LeTextos(s, c);
    }
    IniStore biblioteca, volta;
    Cena::ParaBiblioteca(s, QStringLiteral("Cena1"), biblioteca);
    Cena::DaBiblioteca(biblioteca, volta, QStringLiteral("Cena2"));

    const QString jogador = Cena::DocumentoDoJogador(texto);
    exige(Cena::DocumentoDoJogador(jogador) == jogador);

    linhas(texto);
    return 0;
}
