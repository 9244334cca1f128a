#pragma once
// The values of the open character and of the creature being computed that the rules
// helpers read. The character engine and the stat-block builder fill them; until they
// do, they hold the values of a cleared character.

#include <QString>
#include <QStringList>
#include <QVector>
#include <array>
#include <functional>

struct TPersonagemRegras {
    // Size step from 0 ("Minúsculo") to 9 ("Colossal+"); 4 is "Médio".
    int tamanho = 4;
    // Race record (record text with the tag RACIAL) and the alternative body's one.
    QString registroRaca;
    QString registroCorpoAlt;
    int idCorpoAlt = 0;
    // Load word ("Leve" for a light load) and the reduced-speed flag.
    QString carga = QStringLiteral("Leve");
    bool deslocamentoReduzido = false;
    // Movement table: metres with the decimal comma; the third row holds the current
    // speeds, land, swim, climb and fly in its first four cells.
    QVector<QStringList> movimento;

    // Values for formulas.
    int nivel = 1;
    int dadosVida = 0;
    double bba = 0;
    // Strength, Dexterity, Constitution, Intelligence, Wisdom, Charisma.
    std::array<int, 6> atributos{10, 10, 10, 10, 10, 10};
    std::array<int, 6> modificadores{0, 0, 0, 0, 0, 0};
    // One row per class: class id, level in that class.
    QVector<QStringList> niveisClasse;

    bool operator==(const TPersonagemRegras &) const = default;
};

struct TCriaturaRegras {
    int dadosVida = 1;
    // Worn armour or a shield slows the creature.
    bool deslocamentoReduzido = false;
    double bba = 0;
    std::array<int, 6> atributos{10, 10, 10, 10, 10, 10};
    std::array<int, 6> modificadores{0, 0, 0, 0, 0, 0};
};

// The open player character and the creature being computed.
TPersonagemRegras &PersonagemRegras();
TCriaturaRegras &CriaturaRegras();

// What the rules helpers take from the campaign's settings and the rules engine.
struct TLigacoesRegras {
    // Allowed source books and banned classes and feats, as the campaign document holds them.
    std::function<QString()> fontes;
    std::function<QString()> banClasses;
    std::function<QString()> banTalentos;
    // Whether the target meets a prerequisite string; clears its readable text first.
    std::function<bool(const QString &prerequisitos, const QString &alvo)> checaPrereqs;
    // The skill requirements of a class as a prerequisite string ("" when none).
    std::function<QString(const QString &idClasse)> prereqsPericias;
};
TLigacoesRegras &LigacoesRegras();
