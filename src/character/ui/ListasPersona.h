/*
 * Holds the item texts of five combos as ordered string lists. They are inline variables, so all
 * the source files that include the header share one copy of each. An item's position is its
 * index, so a text inserted in the middle moves all those behind it. Every list but CmbSx ends
 * with "Digitar".
 */
#pragma once
// The design items of the looks combos of the identity page.

#include <QStringList>

namespace ListasPersona {

// The two texts in asterisks are headings, yet ordinary items of the list: the natural colours are
// 1 to 13, "*Pintado*" is 14, the dyed ones are 15 to 23 and "Digitar" is 24. Index 0 is therefore
// not a colour.
inline const QStringList CmbCorCab{
    "*Naturais*", "Branco", "Grisalho", "Loiro Claro", "Loiro Médio", "Loiro Escuro", "Loiro/Castanho",
    "Castanho Claro", "Castanho Médi", "Castanho Escuro", "Castanho/Ruivo", "Ruivo", "Moreno", "Preto",
    "*Pintado*", "Amarelo", "Azul", "Acobreado", "Dourado", "Laranja", "Roza", "Verde", "Vermelho", "Violeta",
    "Digitar"};
// Nearly alphabetical but not sorted: "Monge Romano" comes before "Monge Celta" and "Tranças
// Longas" before "Top Knot", so a search cannot rely on the order.
inline const QStringList CmbTpCab{
    "Asa Delta (Fraja pontuda)", "Assimétrico", "Black Power", "Buzzcut (Degradê)", "Cacheado Curto",
    "Cacheado Longo", "Careca", "Chanel", "Cok", "Corte Militar", "Corte Reto", "Despenteado", "Despntados",
    "Dreadlocks", "Embaraçado", "Encaracolado", "Franjas", "Liso e Curto", "Liso e Longo",
    "Long bob (Chanel mais Longo)", "Moicano", "Monge Romano", "Monge Celta", "Ondulados",
    "Pixie (Curto e Cheio)", "Pompadour (vloumoso na frente)", "Punk", "Rabo de Cavalo", "Raspado",
    "Raspado com Rabo", "Raspado dos lados", "Razor Part (riscado)", "Shaggy (simula despenteado)",
    "Sidecut (Raspado de um lado)", "Social", "Sobre o Rosto", "Soltos", "Sujos", "Surfista", "Tigelinha",
    "Tranças Curtas", "Tranças Longas", "Top Knot (coque samurai)", "Tupete", "Undercut", "Digitar"};
// The remarks in brackets are part of the text. Two items begin with "Avelã", at 3 and 13, and
// "Heterocromia" also begins the item after it, so only the full text tells them apart.
inline const QStringList CmbCorEye{
    "Brancos", "Amarelos", "Âmbar (ocre ou mel)", "Avelã (exótico)", "Azul", "Azul-Esverdeado", "Azul-Cinza",
    "Cinza", "Cinza-Verde", "Heterocromia", "Heterocromia Central", "Verde", "Violeta (exótico)",
    "Avelã (castanhos-esverdeados)", "Castanho-Claro", "Castanho-Escuro", "Vermelhos (exótico)",
    "Preto (exótico)", "Digitar"};
// There is no heading, so index 0 is already a colour. Texts differ from the hair list in gender,
// "Vermelha" against "Vermelho", so the two cannot be matched by text.
inline const QStringList CmbCorPele{
    "Amarela", "Azul", "Branca", "Cinza", "Colorida", "Creme", "Laranja", "Marrom", "Morena", "Mulata",
    "Verde", "Vermelha", "Violeta", "Rosa", "Roxa", "Preta", "Digitar"};
// A slash separates the forms of one item: "Bi-/Bissexual" is a single entry.
inline const QStringList CmbSx{
    "A-", "Abro-", "Acefluide", "Aco-/Acor-", "Adfectu-/Adféctu-", "Aego-", "Aero-", "A-flux/A-fluxo", "Aidem",
    "Ain-/Aee-", "Akoi-/Akoine-/Lith-/Lite-", "Alt-/Vse-", "Âmicus-", "Apothi-/Apoti-", "A-pulso", "Ari-",
    "Aroique", "Átomo-", "Auto-", "A-vague", "Bi-/Bissexual", "Biflux/Bifluxo", "Caed-/Caedo-",
    "Caligo-/Cáligo-", "Cárnique", "Cas-/Cass-", "Cetero-/Medisso-", "Cisgênero", "Cogítari-/Cogitári-",
    "Com-", "Condi-/Côndi-", "Cupio-/Cúpio", "Demi-/Dêmi-", "Drake-", "Duo-", "Esco-/Choix-", "Fem-/Fin-/Fee-",
    "Feminaflexível", "Feminamórique/Femina-", "Ficto-", "Filo-/Philo-", "Bandeira Forte", "Forte-",
    "Fray-/Ignota-", "Frayfluxo/Ignotafluxo", "Galdeique", "Gay", "Gray-a-/Gray-/Cinza-/Gris-/Cinza-a-",
    "Hélix-", "Hestiane", "Heteroflexível", "Heterossexual", "Homem-/Home-/Ma-/Man-", "Homoflexível",
    "Homossexual", "Inmo-", "Íteri-/Itheri-", "Klape-/Clape-", "Ladeique", "Lavenique/Laveniq", "Lésbica",
    "Lin-/Lee-", "Liv-", "Luv-", "Masc-/Mascu-/Min-/Mee-", "Mesi", "Bandeira Mirsexual", "Mir-/Myr-",
    "Morfe-/Morphe-", "Mulhe-/Mulher-/Woma-/Woman-", "Multi-/Múlti-", "Nano-", "Nãofem-/Nofin-",
    "Nãolher-/Nãomulhe-/Nowoma-/Nowoman-", "Nãomascu-/Nãomasc-/Nomin-", "Nãomem-/Nãohomem-/Noma-/Noman-",
    "Nãone-/Nãotro-/Nãoneutre-/Nonin-", "Nébula-", "Netúnique", "Ne-/Neutre-/Nin-/Nee-", "Neu-", "Neurálique",
    "Neuro-", "Noeti-/Noéti-", "Novi-/Nôvi-", "Novo-/Mud-", "Oligo-", "Omni-/Oni-/Ômni-/Ôni-", "Omnia-/Onia-",
    "Omnigay/Onigay/Omnique/Onique", "Pan-", "Panfluxo", "Paro-", "Penúlti-", "Platoni-/Plátoni-",
    "Poli-/Pôli-/Póli-", "Polifluxo", "Pomo-", "Pre-", "Procul-", "Proqua-", "Proquu-/Próquu-", "Pulsárique",
    "Quad-", "Quadfluxo", "Quint-", "Quintfluxo", "Quoi-/Que-/Wtf-", "Recip-/Recipro-/Lícique",
    "Requies-/Requiês-/ Requis-", "Sans-", "Tim-/Thym-", "Toren-/Tóren-", "Torenflexível",
    "Transgenero/Transsexual", "Travesti", "Tri-", "Trifluxo", "Trixen-/Tríxen-", "Trixenflexível", "Tulim",
    "Turiano/Veldiano", "Unomúltique", "Únu-/Unu-", "Urânique", "Vexe-/Vex-", "Viramórique/Vir-",
    "Virflexível", "Vóirique", "Xin-/Xee-", "Xum-"};

}
